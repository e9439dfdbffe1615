// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contact_sheet.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

#include "data/quiz_setup.hpp"
#include "script/png.hpp"

namespace tolvane::sheet {

// Copies cuts of the screen into an RGB buffer, saves them as PNG files and runs the command lines
// of the tools that do this. A Grid sizes the Canvas for a number of cells, draw_cell places a
// label and a picture by index, and Canvas::write saves the result. The buffer holds three bytes a
// pixel, row after row from the top, and blit reaches it only through Canvas::set, which clips.
// run_sheet_tool and run_tool both hand run_command_line a callback that returns the exit status.
Canvas::Canvas(int width, int height, std::uint8_t grey)
    : width_(width), height_(height), rgb_(static_cast<std::size_t>(width) * height * 3, grey) {}

void Canvas::blit(const Framebuffer& screen, const Crop& crop, int x, int y, int zoom) {
  // The loops run over target pixels and divide back to the source: with zoom 2, columns 0 and 1
  // both read crop.left. Only the target is clipped, in set; the crop's coordinates go to rgb_at
  // unchanged.
  for (int row = 0; row < crop.height() * zoom; ++row) {
    for (int column = 0; column < crop.width() * zoom; ++column) {
      set(x + column, y + row, screen.rgb_at(crop.left + (column / zoom), crop.top + (row / zoom)));
    }
  }
}

bool Canvas::write(const std::filesystem::path& path) const {
  return write_png(path.string(), rgb_, width_, height_);
}

void Canvas::set(int x, int y, Rgb colour) {
  // This must come before the index is formed: x = -1 in row 1 would otherwise land on the last
  // pixel of row 0.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t i = ((static_cast<std::size_t>(y) * width_) + x) * 3;
  rgb_[i] = colour.r;
  rgb_[i + 1] = colour.g;
  rgb_[i + 2] = colour.b;
}

Canvas Grid::canvas(int count, std::uint8_t grey) const {
  // Rounds up so that a part-filled row gets its full height: 7 cells in 3 columns make (7 + 2) /
  // 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  // Each pitch already holds the margin after its cell, so one more is added for the left and top
  // edges. Three pictures 100 wide with a margin of 8 need 8 + 3 * 108 = 332 pixels.
  return {margin + (columns * pitch_x()), margin + (rows * pitch_y()), grey};
}

namespace {

// A fresh screen with the text in white at the top left.
Framebuffer label_screen(const std::string& text) {
  Framebuffer screen;
  screen.set_mode();
  screen.set_colour(15);
  screen.locate(1, 1);
  screen.print_text(text);
  return screen;
}

}  // namespace

void Grid::draw_cell(Canvas& canvas, int index, const std::string& label, const Framebuffer& screen,
                     const Crop& crop, int zoom) const {
  const int x = x_of(index);
  const int y = y_of(index);
  // The division rounds down to whole characters, so a long label stops inside its own cell
  // instead of running into the next.
  const int label_columns =
      std::min(static_cast<int>(label.size()), picture_width / Framebuffer::cell_width);
  // Crop includes both ends, hence the - 1. An empty label gives a right edge of -1, a width of 0,
  // and nothing is copied.
  canvas.blit(label_screen(label),
              {0, 0, (label_columns * Framebuffer::cell_width) - 1, Framebuffer::cell_height - 1},
              x, y);
  // Nothing cuts the picture to its cell: crop size times zoom must fit picture_width and
  // picture_height, or it paints over the neighbours.
  canvas.blit(screen, crop, x, y + Framebuffer::cell_height, zoom);
}

void set_quiz_palette(Services& services) {
  services.screen().set_palette(quiz_palette);
}

bool report_written(bool written, const std::filesystem::path& path) {
  if (!written) {
    std::cerr << "cannot write " << path << '\n';
    return false;
  }
  // Streaming a path directly puts it in quotes, as in the error above; string() prints the bare
  // name.
  std::cout << path.string() << '\n';
  return true;
}

// Unlike write_screen this prints nothing, so the caller has to report the result.
bool write_crop(const Framebuffer& screen, const Crop& crop, int zoom,
                const std::filesystem::path& path) {
  Canvas canvas(crop.width() * zoom, crop.height() * zoom, 0);
  canvas.blit(screen, crop, 0, 0, zoom);
  return canvas.write(path);
}

bool write_screen(const Framebuffer& screen, const std::filesystem::path& path) {
  return report_written(write_png(path.string(), screen), path);
}

bool create_output_directory(const std::filesystem::path& directory) {
  std::error_code error;
  // The error_code overload reports failure without throwing, and a directory that already exists
  // is no error.
  std::filesystem::create_directories(directory, error);
  if (error) {
    std::cerr << "cannot create " << directory << ": " << error.message() << '\n';
    return false;
  }
  return true;
}

namespace {

// What each sheet tool writes (whole lines, for its usage) and where, when no DIR is given.
struct SheetTool {
  CommandLineOf command_line;
  std::string_view writes;
  std::string_view default_directory;
};

// sheet_tool finds a tool's row by command_line, so each tool that calls run_sheet_tool needs one
// here. `writes` must end in a line break, because usage_of appends the DIR sentence straight
// after it.
constexpr std::array<SheetTool, 5> sheet_tools = {{
    {CommandLineOf::fog_sheet,
     "Writes contact sheets of the screen while each fog signal plays, in the quiz and in\n"
     "Look.\n",
     "docs/screens/fog"},
    {CommandLineOf::look_sheet,
     "Writes Look's contact sheets, by night and by day, each picture taken from a real Look\n"
     "visit on the headless backend.\n",
     "docs/screens/look"},
    {CommandLineOf::picture_sheet,
     "Writes contact sheets of the quiz's pictures: the vessel outlines, the day scenes, the\n"
     "day shapes and flags, and the light symbols and codes.\n",
     "docs/screens/pictures"},
    {CommandLineOf::pool_sheet,
     "Writes the picture of every vessel entry of the question pool, one PNG per entry, as\n"
     "the quiz draws it.\n",
     "docs/screens/quiz/pictures"},
    {CommandLineOf::quiz_sheet,
     "Writes contact sheets of the quiz as a user sees it, from real quiz runs on the\n"
     "headless backend, and one question screen and one results page.\n",
     "docs/screens/quiz"},
}};

const SheetTool& sheet_tool(CommandLineOf sheet) {
  return *std::find_if(sheet_tools.begin(), sheet_tools.end(),
                       [sheet](const SheetTool& tool) { return tool.command_line == sheet; });
}

std::string usage_of(const SheetTool& tool) {
  std::string usage = "Usage: ";
  usage.append(program_name(tool.command_line)).append(" [OPTION]... [DIR]\n");
  usage.append(tool.writes).append("DIR (default ").append(tool.default_directory);
  usage.append(") and its parents are created when missing.\n\n");
  usage.append(option_lines(tool.command_line));
  return usage;
}

}  // namespace

int run_sheet_tool(std::span<char* const> command_line, CommandLineOf sheet,
                   const std::function<bool(const std::filesystem::path&)>& write_sheets) {
  const SheetTool& tool = sheet_tool(sheet);
  return run_command_line(command_line, sheet, usage_of(tool), [&](const ProgramOptions& options) {
    const std::filesystem::path directory(
        options.operand.value_or(std::string(tool.default_directory)));
    // When the directory cannot be created, write_sheets is not called at all.
    if (!create_output_directory(directory)) return 1;
    return write_sheets(directory) ? 0 : 1;
  });
}

int run_tool(std::span<char* const> command_line, CommandLineOf tool, std::string_view usage,
             const std::function<int(const ProgramOptions&)>& run) {
  return run_command_line(command_line, tool, usage, [&](const ProgramOptions& options) {
    // The try sits inside the callback, so it covers `run` alone and not the reading of the
    // command line.
    try {
      return run(options);
    } catch (const std::exception& error) {
      std::cerr << program_name(tool) << ": " << error.what() << '\n';
      return 1;
    }
  });
}

}  // namespace tolvane::sheet
