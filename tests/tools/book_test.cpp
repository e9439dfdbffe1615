// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tolvane-book tool, run into a folder of its own: the page holds every quiz entry with
// its name and answers, the ten fog items and every Look category with its states and rule
// texts; every picture it shows is a PNG beside it; and a folder it cannot write is refused.
#include <gtest/gtest.h>
#include <png.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/further_information_pages.hpp"
#include "data/look_entries.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_menus.hpp"
#include "data/question_pool_tables.hpp"
#include "data/whistle_signal_tables.hpp"
#include "support/tool_run.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::run_tool;
using test::TempDir;
using test::ToolRun;

// The text as the page must write it: blanks collapsed, markup characters escaped ("&" first,
// so that the references of the others stay as they are).
std::string as_on_page(std::string_view text) {
  std::string page = std::regex_replace(std::string(text), std::regex(" +"), " ");
  page = std::regex_replace(page, std::regex("^ | $"), "");
  const std::vector<std::pair<std::string, std::string>> references = {
      {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&#39;"}};
  for (const auto& [character, reference] : references) {
    page = std::regex_replace(page, std::regex(character), reference);
  }
  return page;
}

// The element that carries the id, from its id to the first closing tag of the given name.
std::string element_with_id(const std::string& html, const std::string& id,
                            const std::string& tag) {
  const std::size_t start = html.find("id=\"" + id + "\"");
  if (start == std::string::npos) return {};
  const std::size_t end = html.find("</" + tag + ">", start);
  return html.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

std::vector<std::map<std::string, std::string>> images_of(const std::string& html) {
  std::vector<std::map<std::string, std::string>> images;
  const std::regex img("<img [^>]*>");
  const std::regex attribute("([a-z]+)=\"([^\"]*)\"");
  for (auto tag = std::sregex_iterator(html.begin(), html.end(), img);
       tag != std::sregex_iterator(); ++tag) {
    const std::string text = tag->str();
    std::map<std::string, std::string> attributes;
    for (auto a = std::sregex_iterator(text.begin(), text.end(), attribute);
         a != std::sregex_iterator(); ++a) {
      attributes[(*a)[1]] = (*a)[2];
    }
    images.push_back(attributes);
  }
  return images;
}

struct PngSize {
  bool is_png = false;
  int width = 0;
  int height = 0;
};

// The size the PNG's header gives.
PngSize png_size(const fs::path& path) {
  const std::string bytes = read_file(path);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      bytes.compare(12, 4, "IHDR") != 0) {
    return {};
  }
  const auto big_endian = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return static_cast<int>(value);
  };
  return {true, big_endian(16), big_endian(20)};
}

// The book is written once for all the tests of the suite.
class BookTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<TempDir>();
    run_ = run_tool(TOLVANE_BOOK_BIN, *folder_, {(*folder_ / "book").string()});
    html_ = read_file(*folder_ / "book" / "index.html");
  }
  static void TearDownTestSuite() { folder_.reset(); }

  static fs::path book() { return *folder_ / "book"; }

  static std::unique_ptr<TempDir> folder_;
  static ToolRun run_;
  static std::string html_;
};

std::unique_ptr<TempDir> BookTest::folder_;
ToolRun BookTest::run_;
std::string BookTest::html_;

TEST_F(BookTest, WritesTheIndexAndSaysWhere) {
  EXPECT_EQ(run_.status, 0) << run_.err;
  EXPECT_EQ(run_.err, "");
  EXPECT_NE(run_.out.find((book() / "index.html").string()), std::string::npos) << run_.out;
  ASSERT_FALSE(html_.empty());
}

TEST_F(BookTest, EveryQuizEntryHasItsPictureNameAndAnswers) {
  for (int entry = 1; entry <= vessel_entry_count; ++entry) {
    const AnswerBlock& block = answer_blocks.at(static_cast<std::size_t>(entry - 1));
    const std::string figure = element_with_id(html_, "entry-" + std::to_string(entry), "figure");
    ASSERT_FALSE(figure.empty()) << "entry " << entry;
    EXPECT_NE(figure.find("Entry " + std::to_string(entry) + ": " + as_on_page(block.vessel_name)),
              std::string::npos)
        << figure;
    EXPECT_EQ(count_of(figure, "<img "), 1U) << "entry " << entry;
    // One row for each letter a question of the entry accepts, and the fog page's note where
    // it has one.
    std::size_t asked = 0;
    for (const std::string_view answer :
         {block.type_answer, block.length_answer, block.occupation_answer, block.aspect_answer,
          block.speed_answer, block.fog_answer}) {
      for (const char letter : answer) {
        ++asked;
        EXPECT_NE(figure.find("<b class=\"letter\">" + std::string(1, letter) + "</b>"),
                  std::string::npos)
            << "entry " << entry << " answer " << letter;
      }
    }
    const bool has_note =
        block.extra_kind == ExtraKind::less_note || block.extra_kind == ExtraKind::more_note;
    EXPECT_EQ(count_of(figure, "<dt>"), asked + (has_note ? 1 : 0)) << figure;
  }
}

TEST_F(BookTest, AnswersAreSpelledOutFromTheirQuestionPages) {
  struct Case {
    int entry;
    std::string question;
    std::string text;
  };
  // The texts of the choice lines, with the lines that continue them.
  const std::vector<Case> cases = {
      {1, "Type", "N</b> Engaged in DREDGING or UNDERWATER operations</dd>"},
      {1, "Fog signal", "B</b> One prolonged blast followed by two short blasts.</dd>"},
      {4, "Fog page note", "Assume LESS than 100m in length</dd>"},
      {39, "Fog page note", "Assume 100m or more in length</dd>"},
      {25, "Fog page note", "Assume 100m or more in length</dd>"},
      {29, "Occupation", "F</b> Nets EXTENDING more than 150 metres into a seaway</dd>"},
      // Occupation from the towing page, not the fishing page.
      {44, "Occupation", "C</b> Astern &gt;200m in length.</dd>"},
      {46, "Occupation", "H</b> 200m or LESS in length.</dd>"},
      {53, "Aspect", "F</b> Any Direction</dd>"},
      {53, "Doing", "B</b> Underway &amp; not making way(Stopped)</dd>"},
      {31, "Doing", "E</b> Underway and NOT making way (Stopped) OR at anchor</dd>"},
      {38, "Fog signal", "G</b> As E or F, followed by 4 short blasts.</dd>"},
      {23, "Length", "F</b> Less than 20 metres</dd>"},
  };
  for (const Case& c : cases) {
    const std::string figure = element_with_id(html_, "entry-" + std::to_string(c.entry), "figure");
    const std::size_t row = figure.find("<dt>" + c.question + "</dt>");
    ASSERT_NE(row, std::string::npos) << "entry " << c.entry << " " << c.question;
    const std::string answer_row = figure.substr(row, figure.find("</dd>", row) + 5 - row);
    EXPECT_NE(answer_row.find(c.text), std::string::npos)
        << "entry " << c.entry << ": " << answer_row;
  }
  // The towing vessel alone accepts two fog signals: each has its row.
  const std::string towing_alone = element_with_id(html_, "entry-43", "figure");
  EXPECT_NE(towing_alone.find("<dt>Fog signal</dt><dd><b class=\"letter\">B</b> One prolonged "
                              "blast followed by two short blasts.</dd>"),
            std::string::npos)
      << towing_alone;
  EXPECT_NE(towing_alone.find("<dt>Fog signal</dt><dd><b class=\"letter\">C</b> As B, followed by "
                              "one prolonged blast followed by THREE short blasts if manned.</dd>"),
            std::string::npos)
      << towing_alone;
  // Entry 25 accepts two lengths and entry 46 four towed objects: each has its row.
  const std::vector<std::pair<int, std::string>> several = {
      {25, "<dt>Length</dt><dd><b class=\"letter\">B</b> 100 metres or more</dd>"},
      {25, "<dt>Length</dt><dd><b class=\"letter\">E</b> Could be B or C</dd>"},
      {46, "<dt>Occupation</dt><dd><b class=\"letter\">H</b> 200m or LESS in length.</dd>"},
      {46, "<dt>Occupation</dt><dd><b class=\"letter\">I</b> Greater than 100m in length.</dd>"},
      {46, "<dt>Occupation</dt><dd><b class=\"letter\">K</b> 25m or MORE in width.</dd>"},
      {46,
       "<dt>Occupation</dt><dd><b class=\"letter\">L</b> Any inconspicuous tow &lt;=200m.</dd>"},
  };
  for (const auto& [entry, row] : several) {
    const std::string figure = element_with_id(html_, "entry-" + std::to_string(entry), "figure");
    EXPECT_NE(figure.find(row), std::string::npos) << figure;
  }
  // Entries 1 to 20 are day pictures and ask neither length nor aspect (entry 7 asks a length).
  const std::string first = element_with_id(html_, "entry-1", "figure");
  EXPECT_EQ(first.find("<dt>Aspect</dt>"), std::string::npos);
  EXPECT_EQ(first.find("<dt>Length</dt>"), std::string::npos);
}

TEST_F(BookTest, EveryFogItemHasItsSignalLengthAndAnswer) {
  struct Case {
    char letter;
    std::string signal;
    std::string length;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {'A', "1: On the whistle one prolonged blast, at intervals &lt;= 2 minutes.", "&gt;=100m",
       "Power driven vessel making way."},
      {'B', "2: On the whistle two prolonged blasts", "&gt;=50m",
       "Power driven vessel making no way."},
      {'C', "3: On the whistle one prolonged, then two short blasts", "&lt; 50m",
       "Not under command, R.A.M., constrained by draught, sailing, fishing, towing or pushing; "
       "fishing or R.A.M. at anchor."},
      {'D', "6: On the whistle one prolonged, then two short, then one prolonged, then three short",
       "&gt;=50m", "Engaged in towing with manned tow."},
      {'E', "7: Rapid ringing of the bell, at intervals &lt;= 1 minute.", "&gt;=50m",
       "Vessel at anchor LESS than 100m."},
      {'F', "8: Rapid ringing of the bell; rapid ringing of the gong,", "&gt;=100m",
       "Vessel at anchor 100m or more."},
      {'G', "10: Three separate strokes on the bell; rapid ringing of the bell; three separate",
       "&gt;=50m", "Vessel aground LESS than 100m."},
      {'H',
       "11: Three separate strokes on the bell; rapid ringing of the bell; three separate "
       "strokes on the bell; rapid ringing of the gong",
       "&gt;=100m", "Vessel aground 100m or more."},
      {'I', "4: On the whistle one prolonged, then four short blasts", "&gt;=50m",
       "Pilot vessel making way"},
      // Below 100 m the pilot at anchor sounds no gong.
      {'J', "9: Rapid ringing of the bell; on the whistle four short blasts, at", "&gt;=50m",
       "Pilot vessel &lt; 100m at anchor."},
  };
  ASSERT_EQ(cases.size(), fog_items.size());
  for (const Case& c : cases) {
    const std::string letter(1, c.letter);
    const std::string figure = element_with_id(html_, "fog-" + letter, "figure");
    ASSERT_FALSE(figure.empty()) << letter;
    EXPECT_NE(figure.find("Fog item " + letter + "<"), std::string::npos) << figure;
    EXPECT_NE(figure.find("<dt>Signal</dt><dd>" + c.signal), std::string::npos) << figure;
    EXPECT_NE(figure.find("<dt>Length class</dt><dd>" + c.length + "</dd>"), std::string::npos)
        << figure;
    EXPECT_NE(figure.find("<b class=\"letter\">" + letter + "</b> " + c.answer + "</dd>"),
              std::string::npos)
        << figure;
    EXPECT_EQ(count_of(figure, "<img "), 1U) << letter;
  }
}

TEST_F(BookTest, EveryLookCategoryHasItsRuleTextAndEveryState) {
  for (char category = 'A'; category <= 'L'; ++category) {
    const std::string section =
        element_with_id(html_, "look-" + std::string(1, category), "section");
    ASSERT_FALSE(section.empty()) << category;
    // Every block of further information the category has: the sailing vessel's four modes,
    // the fishing vessel's purse seining and outlying gear.
    std::size_t blocks = 0;
    for (const FurtherInformationBlock& block : further_information_blocks) {
      if (list_of(block.category) != VesselList::first ||
          category_key(block.category) != category) {
        continue;
      }
      ++blocks;
      std::string text;
      for (const std::string_view line : block.lines) text += " " + std::string(line);
      EXPECT_NE(section.find(as_on_page(text)), std::string::npos)
          << category << " " << block.mode_key << ": " << as_on_page(text);
    }
    EXPECT_GE(blocks, 1U) << category;
    // Four lengths by three speeds or tows; the vessel aground by length alone; the sailing
    // vessel by six lengths and four modes. Each by night and by day.
    const std::size_t states = category == 'B' ? 24 : category == 'G' ? 4 : 12;
    EXPECT_EQ(count_of(section, "<figure class=\"state\">"), states) << category;
    // The signals of the category's own keys: purse seining and outlying gear, the trawler's
    // four additional signals, the hampered tow.
    const std::size_t extras = category == 'C' ? 2 : category == 'D' ? 4 : category == 'L' ? 1 : 0;
    EXPECT_EQ(count_of(section, "<figure class=\"state extra\">"), extras) << category;
    EXPECT_EQ(count_of(section, "<img "), 2 * (states + extras)) << category;
  }
  // The second list's vessels, "N" and their letter: each of their displays by night and by
  // day, under the text of their further information.
  for (const LookEntry& entry : look_entries) {
    if (list_of(entry.category) != VesselList::more) continue;
    const std::string letter(list_keys(entry.category).text());
    const std::string section = element_with_id(html_, "look-" + letter, "section");
    ASSERT_FALSE(section.empty()) << letter;
    const FurtherInformationBlock block =
        further_information_block(entry.category, no_mode_key).value();
    std::string text;
    for (const std::string_view line : block.lines) text += " " + std::string(line);
    EXPECT_NE(section.find(as_on_page(text)), std::string::npos) << letter;
    EXPECT_EQ(count_of(section, "<figure class=\"state\">"), entry.menu_extras.size()) << letter;
    EXPECT_EQ(count_of(section, "<img "), 2 * entry.menu_extras.size()) << letter;
  }
  const std::string towed = element_with_id(html_, "look-ND", "section");
  EXPECT_NE(towed.find("<b>Dracone.</b> <span class=\"keys\">keys D, by day H"), std::string::npos);
  EXPECT_NE(towed.find("Length &gt;100m \xC2\xB7 Tow &gt;200m \xC2\xB7 Rule 24g"),
            std::string::npos);
  const std::string hovercraft = element_with_id(html_, "look-NB", "section");
  EXPECT_NE(hovercraft.find("120 flashes a minute or more; the picture shows it lit."),
            std::string::npos);
  // The names from the entries' two name lines, and what the bar says of a state.
  const std::string towing = element_with_id(html_, "look-L", "section");
  EXPECT_NE(towing.find("L. Vessel engaged in Towing (or Pushing)"), std::string::npos);
  EXPECT_NE(towing.find("Length &gt;=100m \xC2\xB7 Tow Alongside \xC2\xB7 Rule 24"),
            std::string::npos);
  const std::string sailing = element_with_id(html_, "look-B", "section");
  EXPECT_NE(sailing.find("Length &lt; 7m \xC2\xB7 Mode Motor sailing"), std::string::npos);
  const std::string aground = element_with_id(html_, "look-G", "section");
  EXPECT_NE(aground.find("Length &lt; 20m \xC2\xB7 Rule 30d"), std::string::npos) << aground;
  const std::string trawler = element_with_id(html_, "look-D", "section");
  EXPECT_NE(
      trawler.find("<b>Engaged in pair trawling.</b> <span class=\"keys\">keys K, D, by day H"),
      std::string::npos);
  const std::string power = element_with_id(html_, "look-A", "section");
  EXPECT_NE(power.find("Length &lt; 50m \xC2\xB7 Speed At Anchor \xC2\xB7 Rule 30</figcaption>"),
            std::string::npos);
}

// Every page on the smallest lengths, in the table's order, under the length it follows and
// the vessel it is for.
TEST_F(BookTest, ThePagesOnTheSmallestLengthsStandUnderTheirLengths) {
  const std::string section = element_with_id(html_, "look-lengths", "section");
  ASSERT_FALSE(section.empty());
  std::size_t from = 0;
  for (const LengthInformationPage& page : length_information_pages) {
    const std::string vessel = page.only_for ? "the Sailing Vessel" : "every vessel";
    const std::string heading =
        "<h4>Length " + as_on_page(length_label_text(page.length_class)) + ", " + vessel + "</h4>";
    std::string text;
    for (const std::string_view line : page.lines) text += " " + std::string(line);
    const std::size_t at = section.find(heading + "\n<p class=\"rule\">" + as_on_page(text), from);
    ASSERT_NE(at, std::string::npos) << heading << as_on_page(text);
    from = at + heading.size();
  }
  EXPECT_EQ(count_of(section, "<p class=\"rule\">"), length_information_pages.size());
  EXPECT_NE(section.find("Length &lt; 20m, every vessel</h4>\n<p class=\"rule\">Rule 35(i): a "
                         "vessel of 12m or more but less than 20m is not obliged"),
            std::string::npos);
}

TEST_F(BookTest, EveryPictureIsAPngBesideThePageOfTheSizeItIsShownAt) {
  const std::vector<std::map<std::string, std::string>> images = images_of(html_);
  ASSERT_FALSE(images.empty());
  std::set<std::string> files;
  std::set<int> look_heights;
  for (const auto& image : images) {
    const std::string& file = image.at("src");
    EXPECT_TRUE(files.insert(file).second) << "shown twice: " << file;
    // A plain file name: nothing loaded from elsewhere.
    EXPECT_EQ(file.find_first_of("/:\\"), std::string::npos) << file;
    EXPECT_FALSE(image.at("alt").empty()) << file;
    const PngSize size = png_size(book() / file);
    ASSERT_TRUE(size.is_png) << file;
    EXPECT_EQ(std::to_string(size.width), image.at("width")) << file;
    // Shown at 4:3, as the display showed the 640 x 350 screen.
    EXPECT_EQ(std::to_string(((size.height * 480) + 175) / 350), image.at("height")) << file;
    if (file.ends_with("-marks.png")) {
      // The horn and the mark line at twice their size.
      EXPECT_TRUE(file.starts_with("whistle-")) << file;
      EXPECT_EQ(size.width, 618) << file;
      EXPECT_EQ(size.height, 38) << file;
    } else if (file.starts_with("look-") || file.starts_with("whistle-")) {
      EXPECT_EQ(size.width, 640) << file;
      look_heights.insert(size.height);
    } else {
      // The quiz's picture area, 271 x 155 pixels, at twice its size.
      EXPECT_EQ(size.width, 542) << file;
      EXPECT_EQ(size.height, 310) << file;
    }
  }
  EXPECT_EQ(look_heights.size(), 1U);
  // 53 entries, 10 fog items, by night and by day the states of the 11 categories, their
  // additional signals, the sailing vessel's states and the 18 displays of the second list's
  // five vessels, and the 11 whistle signals' marks and vessel.
  EXPECT_EQ(images.size(), 53U + 10U + (2U * ((10U * 12U) + 4U + 7U + 24U + 18U)) + (2U * 11U));
  std::size_t pngs = 0;
  for (const auto& file : fs::directory_iterator(book())) {
    if (file.path().extension() == ".png") ++pngs;
  }
  EXPECT_EQ(pngs, images.size());
}

// The purse seiner by night with one yellow light of each pair lit, the lower one, as a still
// picture of lights that flash alternately; her caption says that they flash.
TEST_F(BookTest, ThePurseSeinerShowsOneYellowLightOfEachPairAndSaysTheyFlash) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::string path = (book() / "look-C-J-night.png").string();
  ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << path;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
  const auto yellow_at = [&](int x, int y) {
    const std::size_t at = ((static_cast<std::size_t>(y) * image.width) + x) * 3;
    return rgb.at(at) == 0xFF && rgb.at(at + 1) == 0xFF && rgb.at(at + 2) == 0x55;
  };
  png_image_free(&image);
  // The pairs' centres on the 640 x 350 screen: the upper lights at y 200 and the lower at
  // y 190 of the Look window, astern (x 27), abeam (x 125) and ahead (x 293).
  for (const int x : {54, 250, 587}) {
    EXPECT_TRUE(yellow_at(x, 83)) << "lower light at x " << x;
    EXPECT_FALSE(yellow_at(x, 69)) << "upper light at x " << x;
  }
  const std::string fishing = element_with_id(html_, "look-C", "section");
  EXPECT_NE(fishing.find("Rule 26c<br>Her two yellow lights flash alternately; the picture shows "
                         "the lower one lit.</figcaption>"),
            std::string::npos);
  EXPECT_EQ(count_of(html_, "flash alternately"), 1U);
}

// The pair trawlers' caption says how the picture shows them and at which lengths the
// searchlight is required and optional (Annex II 2(b), 2(c)), as the trawlers' page does.
TEST_F(BookTest, ThePairTrawlersCaptionSaysWhenTheSearchlightIsRequired) {
  const std::string trawler = element_with_id(html_, "look-D", "section");
  EXPECT_NE(trawler.find("Rule 26b<br>Seen from ahead: abreast, one net between them, each "
                         "searchlight forward and towards the other. Searchlight: 20m or more "
                         "MUST, &lt; 20m MAY.</figcaption>"),
            std::string::npos);
  EXPECT_EQ(count_of(html_, "Searchlight: 20m or more MUST"), 1U);
}

// The PNG's pixels, RGB, row by row.
struct Rgb {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  [[nodiscard]] bool is_black(int x, int y) const {
    const std::size_t at = ((static_cast<std::size_t>(y) * width) + x) * 3;
    return pixels.at(at) == 0 && pixels.at(at + 1) == 0 && pixels.at(at + 2) == 0;
  }
};

Rgb read_rgb(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Rgb rgb;
  if (png_image_begin_read_from_file(&image, path.string().c_str()) == 0) return rgb;
  image.format = PNG_FORMAT_RGB;
  rgb.pixels.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.pixels.data(), 0, nullptr) != 0) {
    rgb.width = static_cast<int>(image.width);
    rgb.height = static_cast<int>(image.height);
  }
  png_image_free(&image);
  return rgb;
}

// The black runs across the mark line, right of the horn: their widths in pixels.
std::vector<int> mark_widths(const Rgb& marks) {
  // A row through the marks. The crop starts two units left of the horn (x 165 of the Look
  // window), so the first mark (x 190) starts 100 pixels in at twice the size, and the horn's
  // sound strokes end at x 187, 88 pixels in.
  const int y = marks.height / 2 + 4;
  std::vector<int> widths;
  int run = 0;
  for (int x = 94; x < marks.width; ++x) {
    if (marks.is_black(x, y)) {
      ++run;
    } else if (run > 0) {
      widths.push_back(run);
      run = 0;
    }
  }
  if (run > 0) widths.push_back(run);
  return widths;
}

// Each whistle signal: its marks as drawn, one for each blast and as long as the blast's kind,
// its meaning in its own words and who gives it, the distress signals marked as not Rule 34's,
// and the warning of a vessel at anchor as a signal in restricted visibility.
TEST_F(BookTest, EveryWhistleSignalHasItsBlastMarksAndMeaning) {
  const std::string section = element_with_id(html_, "whistle", "section");
  ASSERT_FALSE(section.empty());
  struct Case {
    char key;
    std::string words;
    std::string blasts;  // s short, p prolonged, d Morse dash, c continuous
  };
  const std::vector<Case> cases = {
      {'A', "Rule 34(a): one short", "s"},
      {'B', "Rule 34(a): two short", "ss"},
      {'C', "Rule 34(a): three short", "sss"},
      {'D', "Rule 34(c): two prolonged, one short", "pps"},
      {'E', "Rule 34(c): two prolonged, two short", "ppss"},
      {'F', "Rule 34(c): prolonged, short, prolonged, short", "psps"},
      {'G', "Rule 34(d): five short", "sssss"},
      {'H', "Rule 34(e): one prolonged", "p"},
      {'I', "Rule 37: continuous sounding", "c"},
      {'J', "Rule 37: SOS in Morse, ... --- ..., sent as one group", "sssdddsss"},
      {'K', "Rule 35(g): short, prolonged, short", "sps"},
  };
  // Mark widths at twice the size: 5 units of Look's window, two pixels each, drawn with both
  // ends, for a short blast; 15 for a prolonged blast and a dash; 60 for a continuous sounding.
  const std::map<char, int> width_of = {{'s', 22}, {'p', 62}, {'d', 62}, {'c', 242}};
  for (const Case& c : cases) {
    const std::string key(1, c.key);
    const std::string figure = element_with_id(section, "whistle-" + key, "figure");
    ASSERT_FALSE(figure.empty()) << key;
    EXPECT_NE(figure.find("<b>" + key + ". " + as_on_page(c.words) + "</b>"), std::string::npos)
        << figure;
    const WhistleSignal* signal = whistle_signal_for(c.key);
    ASSERT_NE(signal, nullptr);
    EXPECT_NE(figure.find("&quot;" + as_on_page(signal->meaning) + "&quot;"), std::string::npos)
        << figure;
    EXPECT_NE(figure.find(as_on_page(signal->given_by)), std::string::npos) << figure;
    EXPECT_EQ(figure.find("A distress signal") != std::string::npos, c.key == 'I' || c.key == 'J')
        << figure;
    EXPECT_EQ(figure.find("A signal in restricted visibility") != std::string::npos, c.key == 'K')
        << figure;
    EXPECT_EQ(count_of(figure, "<img "), 2U) << key;

    const Rgb marks = read_rgb(book() / ("whistle-" + key + "-marks.png"));
    ASSERT_GT(marks.width, 0) << key;
    std::vector<int> expected;
    for (const char blast : c.blasts) expected.push_back(width_of.at(blast));
    EXPECT_EQ(mark_widths(marks), expected) << key;
  }
  // The examination question, in the program's words.
  EXPECT_NE(section.find("two prolonged and one short (on your starboard side)"),
            std::string::npos);
}

TEST_F(BookTest, IsOneSelfContainedPrintablePage) {
  EXPECT_TRUE(html_.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
  EXPECT_NE(html_.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html_.find("<title>Tolvane picture book</title>"), std::string::npos);
  EXPECT_NE(html_.find("@media print"), std::string::npos);
  EXPECT_NE(html_.find("break-inside: avoid"), std::string::npos);
  for (const char* outside : {"<script", "<link", "http:", "https:", "url("}) {
    EXPECT_EQ(html_.find(outside), std::string::npos) << outside;
  }
  // Text is escaped: every "<" opens a tag and every "&" a character reference.
  EXPECT_FALSE(std::regex_search(html_, std::regex("<[^a-zA-Z/!]")));
  EXPECT_FALSE(std::regex_search(html_, std::regex("&(?!amp;|lt;|gt;|quot;|#39;)")));
  // Every link of the contents leads to one place on the page.
  const std::regex link("href=\"#([^\"]+)\"");
  std::size_t links = 0;
  for (auto l = std::sregex_iterator(html_.begin(), html_.end(), link); l != std::sregex_iterator();
       ++l) {
    ++links;
    EXPECT_EQ(count_of(html_, "id=\"" + (*l)[1].str() + "\""), 1U) << (*l)[1];
  }
  // The contents: four parts, the entries, the fog items, and Look's 12 categories and 5 more.
  EXPECT_EQ(links, 4U + 53U + 10U + 12U + 5U);
}

TEST(BookTool, RefusesAFolderItCannotWriteAndBadArguments) {
  const TempDir dir;
  std::ofstream(dir / "a-file") << "not a folder";
  const std::string unwritable = (dir / "a-file" / "book").string();
  const ToolRun refused = run_tool(TOLVANE_BOOK_BIN, dir, {unwritable});
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.err.find(unwritable), std::string::npos) << refused.err;

  const ToolRun help = run_tool(TOLVANE_BOOK_BIN, dir, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: tolvane-book DIR\n")) << help.out;

  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{}, "Usage: tolvane-book DIR"},
      {{"one", "two"}, "Usage: tolvane-book DIR"},
      {{"--colour"}, "tolvane-book: unknown option \"--colour\""},
  };
  for (const Case& c : cases) {
    const ToolRun run = run_tool(TOLVANE_BOOK_BIN, dir, c.arguments);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(fs::exists(dir / "one"));
}

}  // namespace
}  // namespace tolvane
