// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/look.hpp"

#include <optional>
#include <variant>

#include "look/look_loop.hpp"
#include "look/look_screen.hpp"
#include "look/sailing_page.hpp"
#include "look/vessel_list.hpp"
#include "look/whistle_page.hpp"
#include "look_pictures/entry_pictures.hpp"
#include "look_pictures/option_menu.hpp"

namespace tolvane {

Screen look_start(Services& services) {
  draw_look_screen(services);
  for (;;) {
    const VesselChoice choice = choose_vessel(services);
    if (const Screen* next = std::get_if<Screen>(&choice)) return *next;
    if (std::holds_alternative<LookPage>(choice)) {
      if (const std::optional<Screen> next = whistle_signals_page(services)) return *next;
      // "Q" on the page: the vessel list again, on the Look screen as it starts.
      draw_look_screen(services);
      continue;
    }
    const Category category = std::get<Category>(choice);
    if (category == Category::sailing) return sailing_page(services);
    const std::optional<LookTable> table = draw_entry_picture(services, category);
    if (!table) continue;
    option_menu(services, category);
    return look_loop(services, category, *table);
  }
}

}  // namespace tolvane
