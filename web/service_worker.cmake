# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker: its list of the page's files and a cache name made from
# their contents, so that every build with other files gets a cache of its own.
# cmake -DPAGE_DIR=... -DTEMPLATE=... -DOUTPUT=... -DFILES=a,b,c -P service_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(contents "")
set(listed "")
foreach(file IN LISTS FILES)
  file(SHA256 ${PAGE_DIR}/${file} file_hash)
  string(APPEND contents "${file} ${file_hash}\n")
  if(listed)
    string(APPEND listed ", ")
  endif()
  string(APPEND listed "'${file}'")
endforeach()
string(SHA256 page_hash "${contents}")
string(SUBSTRING ${page_hash} 0 16 TOLVANE_PAGE_HASH)
set(TOLVANE_PAGE_FILES "'./', ${listed}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
