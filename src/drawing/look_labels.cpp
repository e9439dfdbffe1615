// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/look_labels.hpp"

#include <string_view>

#include "data/look_label_texts.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

void show_in_box(Services& services, const LabelBox& box, std::string_view text) {
  // The box is filled before the text is printed, since the fill would otherwise cover it. Colour
  // and cursor are set on every call, so the result does not depend on what was drawn before.
  services.screen().filled_box(box.blanked.from, box.blanked.to, 0);
  services.screen().locate(box.row, box.column);
  services.screen().set_colour(label_colour);
  services.screen().print_text(text);
}

}  // namespace

void show_vessel_name(Services& services, std::string_view line_1, std::string_view line_2) {
  services.screen().set_colour(label_colour);
  services.screen().locate(vessel_name_first_row, vessel_name_column);
  services.screen().print_text(line_1, Framebuffer::Newline::yes);
  services.screen().locate(vessel_name_second_row, vessel_name_column);
  services.screen().print_text(line_2, Framebuffer::Newline::yes);
}

// A value outside a label table leaves its box blank.
void show_length_label(Services& services, int length_class) {
  show_in_box(services, length_box, length_label_text(length_class));
}

// Shares its box with show_length_label, so whichever of the two runs last is what stays on
// screen.
void show_length_text(Services& services, std::string_view text) {
  show_in_box(services, length_box, text);
}

void show_mode_label(Services& services, LookMode mode) {
  show_in_box(services, mode_box, mode_label_text(mode));
}

void show_rule_label(Services& services, std::string_view rule) {
  show_in_box(services, rule_box, rule);
}

}  // namespace tolvane
