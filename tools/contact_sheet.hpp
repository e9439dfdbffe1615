// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces the sheet tools share: a cut of the screen, an RGB canvas written as a PNG, the
// grid of labelled cells a contact sheet is laid out in, and the report of each file written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_line.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"

namespace tolvane::sheet {

// Pixel rectangle of the screen, both ends included.
struct Crop {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  [[nodiscard]] constexpr int width() const { return right - left + 1; }
  [[nodiscard]] constexpr int height() const { return bottom - top + 1; }
};

// An RGB picture of any size, filled with one grey, written as a PNG.
class Canvas {
 public:
  Canvas(int width, int height, std::uint8_t grey);

  // Copies the cut of the screen to (x, y), each pixel as zoom x zoom pixels; what falls
  // outside the canvas is dropped.
  void blit(const Framebuffer& screen, const Crop& crop, int x, int y, int zoom = 1);

  [[nodiscard]] bool write(const std::filesystem::path& path) const;

 private:
  void set(int x, int y, Rgb colour);

  int width_;
  int height_;
  std::vector<std::uint8_t> rgb_;
};

// Cells of a label line above a picture, in rows of `columns`, with a margin around the sheet
// and between the cells.
struct Grid {
  int columns = 3;
  int picture_width = 0;
  int picture_height = 0;
  int margin = 8;

  [[nodiscard]] constexpr int pitch_x() const { return picture_width + margin; }
  [[nodiscard]] constexpr int pitch_y() const {
    return Framebuffer::cell_height + picture_height + margin;
  }
  // A canvas just large enough for `count` cells.
  [[nodiscard]] Canvas canvas(int count, std::uint8_t grey) const;
  // Fills cell `index`: the label in white, cut to the cell's width, and under it the cut of
  // the screen, each pixel as zoom x zoom pixels.
  void draw_cell(Canvas& canvas, int index, const std::string& label, const Framebuffer& screen,
                 const Crop& crop, int zoom = 1) const;
  // Top left corner of cell `index`, where its label goes.
  [[nodiscard]] constexpr int x_of(int index) const {
    return margin + ((index % columns) * pitch_x());
  }
  [[nodiscard]] constexpr int y_of(int index) const {
    return margin + ((index / columns) * pitch_y());
  }
};

// The palette every quiz sets, in the order it sets it.
void set_quiz_palette(Services& services);

// Prints the path on stdout when the file was written, or "cannot write" on stderr.
bool report_written(bool written, const std::filesystem::path& path);

// Writes the cut of the screen, each pixel as zoom x zoom pixels, as a PNG of its own.
bool write_crop(const Framebuffer& screen, const Crop& crop, int zoom,
                const std::filesystem::path& path);

// Writes the whole screen as a PNG and reports it.
bool write_screen(const Framebuffer& screen, const std::filesystem::path& path);

// Creates the output directory and its parents, saying on stderr when it cannot.
bool create_output_directory(const std::filesystem::path& directory);

// Runs a sheet tool: reads its command line, creates its output directory (the DIR given, or
// the tool's default) and writes its sheets there with `write_sheets`, which says whether all
// were written. Returns the exit status: 0 done, 1 something could not be written, 2 a refused
// command line; --help answers with the tool's usage and writes nothing.
int run_sheet_tool(std::span<char* const> command_line, CommandLineOf sheet,
                   const std::function<bool(const std::filesystem::path&)>& write_sheets);

// Runs a tool's command line as run_command_line does; an exception that ends `run` is told on
// standard error in one line after the tool's name, for status 1.
int run_tool(std::span<char* const> command_line, CommandLineOf tool, std::string_view usage,
             const std::function<int(const ProgramOptions&)>& run);

}  // namespace tolvane::sheet
