// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shell checks now live with the other shared test helpers; this name stays for the tests
// that still include it from here.
#pragma once

#include "support/shell_checks.hpp"
