// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program from its start to its end, over whatever backend the services run on.
#pragma once

namespace tolvane {

class Services;

void run_program(Services& services);

}  // namespace tolvane
