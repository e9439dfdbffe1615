// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Contact sheets of Look, each picture taken from a real Look visit on the headless backend.
// At night: for every category with an entry picture, the entry and the twelve length and speed
// (or tow) states, each reached from the entry by a length key and then a speed key; the
// screen while the fog signal sounds for a few categories; the towing vessel's tows and
// hampered tow; the fishing vessel's purse-seine flashes and gear light. Also one whole Look
// screen. By day: every category's day view in each state, the trawler's and the fishing
// vessel's day signals, the trawler's page with pair trawling by night and by day, every
// further-information page, the pages on the smallest lengths that follow it, the four
// getting-started pages, and one whole day screen. The
// sailing vessel's page has sheets of its own in sailing/: every length and mode by night, each
// of them after every other mode, the day signals, the additional lights and the fog signals,
// and the whole page. The whistle-signals page has its own in signals/: the page, each signal
// half-way through its last blast, and the information pages. The second list's vessels have
// theirs in more/: every display by night and by day, the further information and the list.
//
//   tolvane-look-sheet [DIR]   (default docs/screens/look)
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "contact_sheet.hpp"
#include "data/further_information_pages.hpp"
#include "data/geometry.hpp"
#include "data/look_entries.hpp"
#include "data/look_menus.hpp"
#include "data/look_tables.hpp"
#include "data/more_vessel_displays.hpp"
#include "data/sailing_page_tables.hpp"
#include "look_visit.hpp"
#include "platform/command_line.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "shell/program.hpp"
#include "whistle_visit.hpp"

namespace {

using tolvane::Category;
using tolvane::category_key;
using tolvane::Framebuffer;
using tolvane::HeadlessSession;
using tolvane::sheet::after_keys;
using tolvane::sheet::blink_s;
using tolvane::sheet::categories;
using tolvane::sheet::CategorySheet;
using tolvane::sheet::Crop;
using tolvane::sheet::length_keys;
using tolvane::sheet::LookVisit;
using tolvane::sheet::picture_and_bar_crop;
using tolvane::sheet::purse_seine_screen;
using tolvane::sheet::sailing_category;
using tolvane::sheet::sailing_day_key;
using tolvane::sheet::sailing_label;
using tolvane::sheet::sailing_length_keys;
using tolvane::sheet::sailing_mode_keys;
using tolvane::sheet::sailing_mode_names;
using tolvane::sheet::speed_keys;
using tolvane::sheet::state_label;
using tolvane::sheet::state_screen;

struct Shot {
  std::string label;
  std::optional<Framebuffer> screen;  // none: an empty cell
};

// Each shot labelled above its crop of the screen, the picture strip and bar unless told.
bool write_sheet(const std::vector<Shot>& shots, int columns, const std::filesystem::path& path,
                 const Crop& crop = picture_and_bar_crop()) {
  const tolvane::sheet::Grid grid = {
      .columns = columns, .picture_width = crop.width(), .picture_height = crop.height()};
  const int count = static_cast<int>(shots.size());
  tolvane::sheet::Canvas canvas = grid.canvas(count, 32);
  for (int i = 0; i < count; ++i) {
    const Shot& shot = shots[static_cast<std::size_t>(i)];
    if (!shot.screen) continue;
    grid.draw_cell(canvas, i, shot.label, *shot.screen, crop);
  }
  return tolvane::sheet::report_written(canvas.write(path), path);
}

// The entry alone on the first row, then one row per length with the three speeds across.
std::vector<Shot> category_shots(Category category) {
  std::vector<Shot> shots;
  shots.push_back(
      {std::string(1, category_key(category)) + " entry picture", LookVisit(category).screen()});
  shots.push_back({});
  shots.push_back({});
  for (std::size_t length = 0; length < length_keys.size(); ++length) {
    for (std::size_t speed = 0; speed < speed_keys.size(); ++speed) {
      shots.push_back(
          {state_label(category, length, speed), state_screen(category, length, speed)});
    }
  }
  return shots;
}

// Half a second into the signal: the fog palette is in force and the interval line written.
constexpr double into_fog_signal_s = 0.5;

// The option menus sound the fog signal on "I", the sailing vessel's page on "H".
Framebuffer fog_screen(Category category, std::string_view keys, char fog_key = 'I') {
  LookVisit visit(category);
  visit.press(keys);
  visit.press_and_wait(fog_key, into_fog_signal_s);
  return visit.screen();
}

std::vector<Shot> fog_shots() {
  struct Fog {
    Category category;
    std::string_view keys;
    std::string_view label;
  };
  constexpr std::array<Fog, 8> fogs = {{
      {Category::power_driven, "", "A entry, I: 50m making way"},
      {Category::power_driven, "AF", "A/F, I: 100m stopped"},
      {Category::power_driven, "AG", "A/G, I: 100m at anchor"},
      {Category::trawler, "", "D entry, I: trawler"},
      {Category::pilot, "BG", "F B/G, I: pilot at anchor"},
      {Category::aground, "A", "G A, I: 100m aground"},
      {Category::not_under_command, "", "K entry, I: not under command"},
      {Category::towing, "F", "L F, I: tow >200m"},
  }};
  std::vector<Shot> shots;
  shots.reserve(fogs.size());
  for (const Fog& fog : fogs) {
    shots.push_back({std::string(fog.label), fog_screen(fog.category, fog.keys)});
  }
  return shots;
}

// One row per tow with the four lengths across, then the hampered tow.
std::vector<Shot> towing_shots() {
  std::vector<Shot> shots;
  for (std::size_t speed = 0; speed < speed_keys.size(); ++speed) {
    for (std::size_t length = 0; length < length_keys.size(); ++length) {
      shots.push_back({state_label(Category::towing, length, speed),
                       state_screen(Category::towing, length, speed)});
    }
  }
  shots.push_back({"L entry, K: hampered on", after_keys(Category::towing, "K")});
  shots.push_back({"L K, A F: hampered, 100m tow >200m", after_keys(Category::towing, "KAF")});
  shots.push_back({"L K, D G: hampered, <20m alongside", after_keys(Category::towing, "KDG")});
  shots.push_back({"L K, K: hampered off", after_keys(Category::towing, "KK")});
  return shots;
}

std::vector<Shot> fishing_shots() {
  return {
      {"C J: purse seining on, 1st tick", purse_seine_screen("J", 1)},
      {"C J: purse seining on, 2nd tick", purse_seine_screen("J", 2)},
      {"C K: gear light on", after_keys(Category::fishing, "K")},
      {"C J K: both on, 1st tick", purse_seine_screen("JK", 1)},
      {"C J K, A G: both on, 100m at anchor", purse_seine_screen("JKAG", 2)},
      {"C J J K K: both off again", after_keys(Category::fishing, "JJKK")},
  };
}

// ---------------------------------------------------------------------------------------------
// By day, and Look's pages.

bool write_whole_screens(const std::vector<Shot>& shots, int columns,
                         const std::filesystem::path& path) {
  return write_sheet(shots, columns, path, {0, 0, Framebuffer::width - 1, Framebuffer::height - 1});
}

// The day view of the entry, then of each length and speed state: the keys, then "H".
std::vector<Shot> day_shots(Category category) {
  std::vector<Shot> shots;
  shots.push_back(
      {std::string(1, category_key(category)) + " entry, H", after_keys(category, "H")});
  shots.push_back({});
  shots.push_back({});
  for (std::size_t length = 0; length < length_keys.size(); ++length) {
    for (std::size_t speed = 0; speed < speed_keys.size(); ++speed) {
      const std::string keys{length_keys[length], speed_keys[speed], 'H'};
      shots.push_back({state_label(category, length, speed) + ", H", after_keys(category, keys)});
    }
  }
  return shots;
}

// The fishing vessel's gear cone, the trawler's signals by day, the hampered tow, and the
// anchor ball kept when "H" is pressed twice.
std::vector<Shot> day_extra_shots() {
  return {
      {"C K, H: gear cone", after_keys(Category::fishing, "KH")},
      {"C D K, H: <20m, cones and gear cone", after_keys(Category::fishing, "DKH")},
      {"D K A, H: shooting nets", after_keys(Category::trawler, "KAH")},
      {"D K B, H: hauling nets", after_keys(Category::trawler, "KBH")},
      {"D K C, H: nets fast", after_keys(Category::trawler, "KCH")},
      {"L K F, H: hampered, tow >200m", after_keys(Category::towing, "KFH")},
      {"A G, H H: the ball every time", after_keys(Category::power_driven, "GHH")},
      {"J G, H H: the ball every time", after_keys(Category::restricted_in_ability, "GHH")},
  };
}

// The trawler's page: opened, each signal, pair trawling by night and by day, and closed.
std::vector<Shot> trawler_page_shots() {
  return {
      {"D K: the page opened", after_keys(Category::trawler, "K")},
      {"D K A: shooting nets", after_keys(Category::trawler, "KA")},
      {"D K B: hauling nets", after_keys(Category::trawler, "KB")},
      {"D K C: nets fast on an obstruction", after_keys(Category::trawler, "KC")},
      {"D K D: pair trawling at night", after_keys(Category::trawler, "KD")},
      {"D K D H: pair trawling by day", after_keys(Category::trawler, "KDH")},
      {"D C F K D: <50m stopped, pair trawling", after_keys(Category::trawler, "CFKD")},
      {"D K D K: the page closed", after_keys(Category::trawler, "KDK")},
  };
}

// The category's further information, the space bar pressed on its entry picture.
Shot further_information_shot(Category category) {
  return {std::string(tolvane::list_keys(category).text()) + " space: further information",
          after_keys(category, " ")};
}

std::vector<Shot> further_information_shots() {
  std::vector<Shot> shots;
  shots.reserve(categories.size());
  for (const CategorySheet& sheet : categories) {
    shots.push_back(further_information_shot(sheet.category));
  }
  return shots;
}

// The key that chooses the length class: on the sailing page its own keys, in the option menus
// "A" to "D".
char length_key_of(Category category, int length_class) {
  if (category == sailing_category) {
    for (const tolvane::SailingLength& length : tolvane::sailing_lengths) {
      if (length.length == length_class) return length.key;
    }
  }
  const std::optional<std::size_t> index = tolvane::length_class_index(length_class);
  return static_cast<char>('A' + static_cast<int>(index.value_or(0)));
}

// Each page on the smallest lengths, reached by its length key and as many presses of the
// space bar as it stands after the category's own page: a page for every category on the
// power-driven vessel, the sailing vessel's on her page.
std::vector<Shot> length_information_shots() {
  std::vector<Shot> shots;
  for (std::size_t i = 0; i < tolvane::length_information_pages.size(); ++i) {
    const tolvane::LengthInformationPage& page = tolvane::length_information_pages[i];
    const Category category = page.only_for.value_or(Category::power_driven);
    std::string keys(1, length_key_of(category, page.length_class));
    keys += ' ';
    for (std::size_t before = 0; before <= i; ++before) {
      if (tolvane::shows_length_page(tolvane::length_information_pages[before], category,
                                     page.length_class)) {
        keys += ' ';
      }
    }
    const std::size_t spaces = keys.size() - 1;
    shots.push_back({std::string(tolvane::list_keys(category).text()) + " " + keys.front() +
                         " space x" + std::to_string(spaces) + ": " +
                         std::string(tolvane::length_label_text(page.length_class)),
                     after_keys(category, keys)});
  }
  return shots;
}

// The four getting-started pages, from the space bar in the vessel list; the pages hand over
// to Look through the program's screen loop.
std::vector<Shot> getting_started_shots() {
  HeadlessSession session(tolvane::run_program);
  session.type("y0y");
  session.run();
  std::vector<Shot> shots;
  for (int page = 1; page <= 4; ++page) {
    session.type(" ");
    session.run();
    shots.push_back({"help page " + std::to_string(page), session.screen()});
  }
  session.type(" ");
  session.run();
  shots.push_back({"after page 4: the vessel list", session.screen()});
  return shots;
}

// The vessel restricted in her ability to manoeuvre at anchor by day, while the marker shows.
Framebuffer whole_day_screen() {
  LookVisit visit(Category::restricted_in_ability);
  visit.press("GH");
  visit.wait(0.05);
  return visit.screen();
}

// The power-driven vessel's entry picture and option menu while the prompt marker shows.
Framebuffer whole_look_screen() {
  LookVisit visit(Category::power_driven);
  visit.wait(0.05);
  return visit.screen();
}

// ---------------------------------------------------------------------------------------------
// The sailing vessel's page: "B" in the vessel list, then the page's own keys.

// The six lengths of the page's menu, as file names.
constexpr std::array<std::string_view, 6> sailing_length_files = {
    "A-more-than-100m", "B-more-than-50m", "C-less-than-50m",
    "D-less-than-20m",  "E-less-than-12m", "F-less-than-7m"};
Framebuffer sailing_screen(std::string_view keys) {
  return after_keys(sailing_category, keys);
}

// One row per length with the four modes across, each reached from the opening picture by the
// length key and then the mode key.
std::vector<Shot> sailing_night_shots() {
  std::vector<Shot> shots;
  for (std::size_t length = 0; length < sailing_length_keys.size(); ++length) {
    for (std::size_t mode = 0; mode < sailing_mode_keys.size(); ++mode) {
      shots.push_back(
          {sailing_label(length, mode),
           sailing_screen(std::string{sailing_length_keys[length], sailing_mode_keys[mode]})});
    }
  }
  return shots;
}

// For one length: one row per mode, one column per mode before it. Each shot sets the mode
// before, then the mode, at that length; the lights each mode puts out differ by the one
// before.
std::vector<Shot> sailing_after_mode_shots(std::size_t length) {
  std::vector<Shot> shots;
  const char length_key = sailing_length_keys[length];
  for (std::size_t mode = 0; mode < sailing_mode_keys.size(); ++mode) {
    for (std::size_t before = 0; before < sailing_mode_keys.size(); ++before) {
      const std::string label =
          std::string{length_key, ' ', sailing_mode_keys[before], ' ', sailing_mode_keys[mode],
                      ' '} +
          std::string(sailing_mode_names.at(mode)) + " after " +
          std::string(sailing_mode_names.at(before));
      shots.push_back({label, sailing_screen(std::string{length_key, sailing_mode_keys[before],
                                                         sailing_mode_keys[mode]})});
    }
  }
  return shots;
}

// The day picture of each mode, small rig and large.
std::vector<Shot> sailing_day_shots() {
  std::vector<Shot> shots;
  for (const std::size_t length : {std::size_t{2}, std::size_t{0}}) {
    for (std::size_t mode = 0; mode < sailing_mode_keys.size(); ++mode) {
      shots.push_back({sailing_label(length, mode) + ", I",
                       sailing_screen(std::string{sailing_length_keys[length],
                                                  sailing_mode_keys[mode], sailing_day_key})});
    }
  }
  shots.push_back({"A/K, I, then C: day picture left", sailing_screen("AKIC")});
  shots.push_back({"C/M, I, then J: day picture left", sailing_screen("CMIJ")});
  return shots;
}

Framebuffer sailing_fog_screen(std::string_view keys) {
  return fog_screen(sailing_category, keys, 'H');
}

// The red-over-green lights and where "G" adds none, and the fog signals with what follows.
std::vector<Shot> sailing_signal_shots() {
  return {
      {"A/J, G: >=100m red over green", sailing_screen("AJG")},
      {"B/J, G: >=50m red over green", sailing_screen("BJG")},
      {"C/J, G: <50m red over green", sailing_screen("CJG")},
      {"D/J, G: <20m, none added", sailing_screen("DJG")},
      {"C/K, G: motor sailing, none added", sailing_screen("CKG")},
      {"A/J, G, B: the pair stays", sailing_screen("AJGB")},
      {"A/J, G, C: the pair stays", sailing_screen("AJGC")},
      {"A/J, G, D: the pair goes out", sailing_screen("AJGD")},
      {"A/J, G, K: the pair goes out", sailing_screen("AJGK")},
      {"A/J, G, M: the pair goes out", sailing_screen("AJGM")},
      {"C/J, H: sailing, fog", sailing_fog_screen("CJ")},
      {"C/J, H, then C: rule 25", sailing_screen("CJHC")},
      {"A/M, H: >=100m at anchor, fog", sailing_fog_screen("AM")},
      {"C/M, H: <50m at anchor, fog", sailing_fog_screen("CM")},
  };
}

// The page as it opens, with the prompt marker showing.
Framebuffer whole_sailing_page() {
  LookVisit visit(sailing_category);
  visit.wait(0.05);
  return visit.screen();
}

bool write_sailing_sheets(const std::filesystem::path& directory) {
  if (!tolvane::sheet::create_output_directory(directory)) return false;
  bool written = write_sheet(sailing_night_shots(), 4, directory / "night.png");
  for (std::size_t length = 0; length < sailing_length_keys.size(); ++length) {
    const std::string file = "after-mode-" + std::string(sailing_length_files.at(length)) + ".png";
    written = write_sheet(sailing_after_mode_shots(length), 4, directory / file) && written;
  }
  written = write_sheet(sailing_day_shots(), 4, directory / "day.png") && written;
  written = write_sheet(sailing_signal_shots(), 4, directory / "signals.png") && written;
  written = tolvane::sheet::write_screen(whole_sailing_page(), directory / "page.png") && written;
  return written;
}

// ---------------------------------------------------------------------------------------------
// The whistle-signals page: "M" in the vessel list, then a signal's key.

std::vector<Shot> whistle_mid_blast_shots() {
  std::vector<Shot> shots;
  shots.reserve(tolvane::whistle_signals.size());
  for (const tolvane::WhistleSignal& signal : tolvane::whistle_signals) {
    shots.push_back({tolvane::sheet::whistle_signal_label(signal) + ", mid-blast",
                     tolvane::sheet::mid_last_blast_screen(signal)});
  }
  return shots;
}

std::vector<Shot> whistle_information_shots() {
  std::vector<Shot> shots;
  int page = 0;
  for (const Framebuffer& screen : tolvane::sheet::whistle_information_screens()) {
    shots.push_back({"space: information page " + std::to_string(++page), screen});
  }
  return shots;
}

bool write_whistle_sheets(const std::filesystem::path& directory) {
  if (!tolvane::sheet::create_output_directory(directory)) return false;
  bool written = write_sheet(whistle_mid_blast_shots(), 2, directory / "mid-blast.png");
  written =
      write_whole_screens(whistle_information_shots(), 2, directory / "information.png") && written;
  written =
      tolvane::sheet::write_screen(tolvane::sheet::whistle_page_screen(), directory / "page.png") &&
      written;
  return written;
}

// ---------------------------------------------------------------------------------------------
// The second list, of more vessels: "N" in the vessel list, a letter, then a display's key.

// Every display of the second list's vessels, each reached from the entry picture by its key,
// by night or (with "H" after it) by day.
std::vector<Shot> more_vessel_shots(std::string_view after) {
  std::vector<Shot> shots;
  shots.reserve(tolvane::vessel_displays.size());
  for (const tolvane::VesselDisplay& display : tolvane::vessel_displays) {
    const std::optional<tolvane::LookEntry> entry = tolvane::look_entry_for(display.category);
    std::string line;
    for (const tolvane::TextEntry& text : entry->menu_extras) {
      if (text.text.size() > 4 && text.text[1] == display.key) line = text.text.substr(3);
    }
    const std::string keys = std::string(1, display.key) + std::string(after);
    std::string label(tolvane::list_keys(display.category).text());
    label += " ";
    label += keys;
    label += ":";
    label += line;
    shots.push_back({label, after_keys(display.category, keys)});
  }
  return shots;
}

std::vector<Shot> more_vessel_information_shots() {
  std::vector<Shot> shots;
  for (const tolvane::LookEntry& entry : tolvane::look_entries) {
    if (tolvane::list_of(entry.category) != tolvane::VesselList::more) continue;
    shots.push_back(further_information_shot(entry.category));
  }
  return shots;
}

// The second list as "N" shows it, while the marker blinks.
Framebuffer more_vessel_list_screen() {
  LookVisit visit(std::string_view(&tolvane::more_vessels_key, 1));
  visit.wait(0.05);
  return visit.screen();
}

bool write_more_vessel_sheets(const std::filesystem::path& directory) {
  if (!tolvane::sheet::create_output_directory(directory)) return false;
  bool written = write_sheet(more_vessel_shots(""), 3, directory / "night.png");
  written = write_sheet(more_vessel_shots("H"), 3, directory / "day.png") && written;
  written = write_whole_screens(more_vessel_information_shots(), 3,
                                directory / "further-information.png") &&
            written;
  written =
      tolvane::sheet::write_screen(more_vessel_list_screen(), directory / "list.png") && written;
  return written;
}

// Writes the sheets into the directory; false when one could not be written.
bool write_sheets(const std::filesystem::path& directory) {
  bool written = true;
  for (const CategorySheet& sheet : categories) {
    written = write_sheet(category_shots(sheet.category), 3, directory / sheet.file) && written;
  }
  written = write_sheet(fog_shots(), 2, directory / "fog.png") && written;
  written = write_sheet(towing_shots(), 4, directory / "towing.png") && written;
  written = write_sheet(fishing_shots(), 2, directory / "fishing.png") && written;
  written = tolvane::sheet::write_screen(whole_look_screen(), directory / "look.png") && written;

  const std::filesystem::path day = directory / "day";
  if (!tolvane::sheet::create_output_directory(day)) return false;
  for (const CategorySheet& sheet : categories) {
    written = write_sheet(day_shots(sheet.category), 3, day / sheet.file) && written;
  }
  written = write_sheet(day_extra_shots(), 2, day / "signals.png") && written;
  written = write_whole_screens(trawler_page_shots(), 2, directory / "trawler-page.png") && written;
  written =
      write_whole_screens(further_information_shots(), 3, directory / "further-information.png") &&
      written;
  written =
      write_whole_screens(length_information_shots(), 3, directory / "length-information.png") &&
      written;
  written =
      write_whole_screens(getting_started_shots(), 3, directory / "getting-started.png") && written;
  written = tolvane::sheet::write_screen(whole_day_screen(), directory / "day.png") && written;
  written = write_sailing_sheets(directory / "sailing") && written;
  written = write_whistle_sheets(directory / "signals") && written;
  written = write_more_vessel_sheets(directory / "more") && written;
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  return tolvane::sheet::run_sheet_tool({argv, static_cast<std::size_t>(argc)},
                                        tolvane::CommandLineOf::look_sheet, write_sheets);
}
