// Contact sheets of the screen while the fog signals play: for each of the eleven signals, in
// the quiz on its grey fog panel and in Look on the night sky, the picture at a moment that
// shows the signal's symbols (a clapper or striker in mid-swing, or the finished blast marks),
// and the picture each bell or gong signal leaves behind.
//
//   tolvane-fog-sheet [output directory]   (default docs/screens/fog)
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "drawing/fog_signal.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"

namespace {

using tolvane::Framebuffer;
using tolvane::PlayerVariant;
using tolvane::Services;

struct Frame {
  std::string label;
  int signal = 0;
  int length_class = 50;
  std::optional<double> at_s;  // none: when the signal has ended
};

struct Crop {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  [[nodiscard]] int width() const { return right - left + 1; }
  [[nodiscard]] int height() const { return bottom - top + 1; }
};

void prepare_picture(Services& s, PlayerVariant variant) {
  s.set_mode();
  if (variant == PlayerVariant::quiz) {
    // The colours a quiz puts in force before its fog question.
    s.set_palette(11, 1);
    s.set_palette(1, 4);
    s.set_palette(2, 2);
    s.set_palette(3, 15);
    s.set_palette(6, 14);
    s.set_palette(12, 12);
    s.set_window(0, 0, 639, 249);
    s.filled_box({15, 90}, {285, 200}, 8);
  } else {
    s.set_window(0, 0, 319, 249);
    s.set_palette(1, 1);
    s.set_palette(12, 72);
    s.filled_box({0, 141}, {320, 250}, 1);
    s.filled_box({0, 141}, {320, 155}, 12);
  }
}

Framebuffer capture(PlayerVariant variant, const Frame& frame) {
  tolvane::HeadlessSession session([&](Services& s) {
    prepare_picture(s, variant);
    tolvane::play_fog_signal(s, frame.signal, frame.length_class, variant);
  });
  if (frame.at_s) {
    session.wait(*frame.at_s);
  } else {
    session.finish();
  }
  return session.screen();
}

// The quiz's fog panel, or Look's picture strip with its fog line.
Crop crop_of(PlayerVariant variant) {
  Framebuffer screen;
  screen.set_mode();
  if (variant == PlayerVariant::quiz) {
    screen.set_window(0, 0, 639, 249);
    const auto top_left = screen.to_pixel({15, 200});
    const auto bottom_right = screen.to_pixel({285, 90});
    return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
  }
  screen.set_window(0, 0, 319, 249);
  const auto bottom = screen.to_pixel({0, 141});
  return {0, 0, Framebuffer::width - 1, bottom.y};
}

Framebuffer render_label(const std::string& text) {
  Framebuffer label;
  label.set_mode();
  label.set_colour(15);
  label.locate(1, 1);
  label.print_text(text);
  return label;
}

class Sheet {
 public:
  Sheet(int width, int height)
      : width_(width), height_(height), rgb_(static_cast<std::size_t>(width * height) * 3, 40) {}

  // Copies the crop with each pixel drawn as a zoom x zoom square.
  void blit(const Framebuffer& screen, const Crop& crop, int x, int y, int zoom = 1) {
    for (int row = 0; row < crop.height() * zoom; ++row) {
      for (int column = 0; column < crop.width() * zoom; ++column) {
        const tolvane::Rgb rgb =
            screen.rgb_at(crop.left + (column / zoom), crop.top + (row / zoom));
        const auto at = (static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x + column)) *
                        3;
        rgb_[at] = rgb.r;
        rgb_[at + 1] = rgb.g;
        rgb_[at + 2] = rgb.b;
      }
    }
  }

  [[nodiscard]] bool write(const std::string& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGB;
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, rgb_.data(), width_ * 3, nullptr) != 0;
    png_image_free(&image);
    return written;
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> rgb_;
};

constexpr int margin_px = 8;

bool write_sheet(const std::string& path, PlayerVariant variant, const std::vector<Frame>& frames) {
  const Crop crop = crop_of(variant);
  // The quiz's symbols are small on its panel: show them twice the size.
  const int zoom = variant == PlayerVariant::quiz ? 2 : 1;
  const int columns = variant == PlayerVariant::quiz ? 3 : 2;
  const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
  const int pitch_x = (crop.width() * zoom) + margin_px;
  const int pitch_y = Framebuffer::cell_height + (crop.height() * zoom) + margin_px;
  Sheet sheet(columns * pitch_x + margin_px, rows * pitch_y + margin_px);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const int x = margin_px + static_cast<int>(i % columns) * pitch_x;
    const int y = margin_px + static_cast<int>(i / columns) * pitch_y;
    const int label_columns =
        std::min(static_cast<int>(frames[i].label.size()), crop.width() / Framebuffer::cell_width);
    sheet.blit(render_label(frames[i].label),
               {0, 0, (label_columns * Framebuffer::cell_width) - 1, Framebuffer::cell_height - 1},
               x, y);
    sheet.blit(capture(variant, frames[i]), crop, x, y + Framebuffer::cell_height, zoom);
  }
  return sheet.write(path);
}

// Moments inside the bell and gong parts are the same in both variants: only the whistle
// patterns are timed differently.
std::vector<Frame> frames() {
  return {
      {"1 one prolonged", 1, 50, std::nullopt},
      {"2 two prolonged", 2, 50, std::nullopt},
      {"3 prolonged, two short", 3, 50, std::nullopt},
      {"4 prolonged, four short", 4, 50, std::nullopt},
      {"5 two prolonged, four short", 5, 50, std::nullopt},
      {"6 towing, manned tow", 6, 50, std::nullopt},
      {"7 bell, clapper left", 7, 50, 0.05},
      {"7 bell, clapper right", 7, 50, 0.2},
      {"7 bell, ended", 7, 50, std::nullopt},
      {"8 gong, striker across", 8, 100, 11.15},
      {"8 gong, striker upright", 8, 100, 11.3},
      {"8 bell and gong, ended", 8, 100, std::nullopt},
      {"9 pilot at anchor 50, ended", 9, 50, std::nullopt},
      {"9 pilot at anchor 100, gong", 9, 100, 11.3},
      {"9 pilot at anchor 100, ended", 9, 100, std::nullopt},
      {"10 aground, stroke", 10, 20, 0.05},
      {"10 aground, ended", 10, 20, std::nullopt},
      {"11 aground 100, gong", 11, 100, 30.9},
      {"11 aground 100, ended", 11, 100, std::nullopt},
  };
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path directory = argc > 1 ? argv[1] : "docs/screens/fog";
  std::filesystem::create_directories(directory);
  bool ok = true;
  for (const PlayerVariant variant : {PlayerVariant::quiz, PlayerVariant::look}) {
    const std::string name = variant == PlayerVariant::quiz ? "quiz.png" : "look.png";
    const std::string path = (directory / name).string();
    if (write_sheet(path, variant, frames())) {
      std::cout << path << '\n';
    } else {
      std::cerr << "cannot write " << path << '\n';
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
