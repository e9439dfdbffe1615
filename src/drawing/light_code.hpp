// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's night pictures: a light code of 28 digits names the colour attribute of each of
// the 28 light slots (0 no light, 1 red, 2 green, 3 white, 6 yellow, 8 the grey of the fog
// question's panel).
#pragma once

#include <string_view>

namespace tolvane {

class Services;

// Paints every slot in slot order, unlit ones included, so a code drawn over an earlier
// picture blanks all 28 slot boxes. A character that is not a digit, or a slot past the end
// of a short code, paints black. Needs the quiz window and palette in force.
void draw_light_code(Services& services, std::string_view code);

}  // namespace tolvane
