// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Filling one run of a row up to the first border pixel, the inner step of the flood fill.
#pragma once

#include "platform/framebuffer.hpp"

namespace tolvane {

// Fills row[from ..] with the fill value up to, not including, the first border pixel in
// [from, to], and returns that pixel's x, or to + 1 where there is none. Nothing outside
// [from, to] is read or written, and no pixel is searched after it is filled, so a fill in the
// border colour stops where the picture before it said.
using RunFill = int (*)(Attribute* row, int from, int to, Attribute border, Attribute fill);

// The first x in [from, to] whose byte in the row is the value, or to + 1.
int first_equal(const Attribute* row, Attribute value, int from, int to);

// A search for the border, then one memset.
int fill_run_plain(Attribute* row, int from, int to, Attribute border, Attribute fill);

// The fill that searches and fills 32 pixels at a time, or null where this processor or this
// build has no AVX2.
RunFill wide_run_fill();

// The fastest fill this processor can run.
RunFill best_run_fill();

}  // namespace tolvane
