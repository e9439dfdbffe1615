// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Look visit as look_start leaves it for the main loop: the Look screen, the category's
// entry picture and option menu, and the loop's state at its start. The steps then act on it
// the way the loop does: keys through act_on_look_key, and the loop's other calls directly.
// Or Look itself from its start, driven by keys on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/look_categories.hpp"
#include "data/look_menus.hpp"
#include "data/look_tables.hpp"
#include "look/look.hpp"
#include "look/look_loop.hpp"
#include "look/look_screen.hpp"
#include "look/vessel_list.hpp"
#include "look_pictures/entry_pictures.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "screen_parts/screen.hpp"

namespace tolvane::test {

using VisitSteps = std::function<void(Services&, LookLoopState&)>;

struct VisitEnd {
  Framebuffer screen;
  LookLoopState state;
};

// The screen as look_start leaves it for the category of the vessel-list key, and the loop's
// state at its start; nothing for a key that names no category with an option menu.
inline std::optional<LookLoopState> enter_category(Services& services,
                                                   std::optional<Category> category) {
  services.screen().set_mode();
  draw_look_screen(services);
  if (!category) return std::nullopt;
  const std::optional<LookTable> table = draw_entry_picture(services, *category);
  if (!table) return std::nullopt;
  option_menu(services, *category);
  return start_look_loop(*category, *table);
}

inline std::optional<LookLoopState> enter_category(Services& services, char key) {
  return enter_category(services, category_for_key(key));
}

// The same for a category of either list.
inline VisitEnd look_visit(std::optional<Category> category, const VisitSteps& steps) {
  VisitEnd end;
  HeadlessSession session([&](Services& services) {
    const std::optional<LookLoopState> start = enter_category(services, category);
    ASSERT_TRUE(start.has_value());
    end.state = *start;
    steps(services, end.state);
  });
  EXPECT_EQ(session.finish(), HeadlessSession::Stop::ended);
  end.screen = session.screen();
  return end;
}

inline VisitEnd look_visit(char category, const VisitSteps& steps) {
  return look_visit(category_for_key(category), steps);
}

// Each key through the loop's key step, which must not hand over to another screen.
inline void loop_keys(Services& services, LookLoopState& state, std::string_view keys) {
  for (const char key : keys) {
    EXPECT_FALSE(act_on_look_key(services, state, key).has_value()) << "key " << key;
  }
}

// Look from its start on a fresh display, and the screen it hands over to when it returns.
// Given a category, the letter is typed and the session stops at the option menu's first
// empty poll.
struct LookSession {
  LookSession()
      : session([this](Services& services) {
          services.screen().set_mode();
          next = look_start(services);
        }) {}
  explicit LookSession(char category) : LookSession() {
    session.type(std::string(1, category));
    EXPECT_EQ(session.run(), HeadlessSession::Stop::idle);
  }
  // A category of either list: its list keys, one after the other.
  explicit LookSession(Category category) : LookSession() {
    const ListKeys keys = list_keys(category);
    for (const char key : keys.text()) {
      session.type(std::string(1, key));
      EXPECT_EQ(session.run(), HeadlessSession::Stop::idle);
    }
  }
  std::optional<Screen> next;
  HeadlessSession session;
};

}  // namespace tolvane::test
