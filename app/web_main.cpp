// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Tolvane program in a web page: the whole teaching program on the page's canvas, with the
// learner's record kept in the browser.
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "platform/web_backend.hpp"
#include "platform/web_record_store.hpp"
#include "record/browser_record.hpp"
#include "record/record.hpp"
#include "shell/program.hpp"

int main() {
  namespace store = tolvane::web_record_store;
  const tolvane::RangeAtStart range_at_start =
      store::review_asked() ? tolvane::RangeAtStart::review : tolvane::RangeAtStart::default_range;
  tolvane::BrowserRecord record({.begin_quiz = store::keep_quiz_begun,
                                 .keep_answer = store::keep_answer,
                                 .end_quiz = store::keep_quiz_ended},
                                store::kept_quiz_entries(), tolvane::system_now_ms);
  tolvane::Framebuffer screen;
  tolvane::WebBackend backend(screen);
  tolvane::Services services(screen, backend);
  tolvane::run_program_with(services, {.record = record, .range_at_start = range_at_start});
  // The end screen stays on the canvas; the page says that the program has ended.
  backend.program_ended();
  return 0;
}
