// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing canvas now lives with the other shared test helpers; this name stays for the tests
// that still include it from here.
#pragma once

#include "support/drawing_canvas.hpp"
