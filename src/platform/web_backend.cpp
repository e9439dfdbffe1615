// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_backend.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/browser_keys.hpp"
#include "platform/font.hpp"
#include "platform/key_queue.hpp"
#include "platform/picture_view.hpp"
#include "platform/screen_reader_text.hpp"
#include "platform/tone_synth.hpp"

// What the page does for the backend; written in web_backend.js.
extern "C" {
double tolvane_web_now_ms();
// Sleeps for that long or until a key is pressed; the only call that gives the browser its turn.
void tolvane_web_wait(double milliseconds);
// Copies the next key event's `key` value into the buffer; -1 when none waits.
int tolvane_web_next_key(char* buffer, int size);
void tolvane_web_start();
// Copies the rectangle (x, y, width, height) of the RGBA picture of picture_width x
// picture_height onto the canvas.
void tolvane_web_present(const std::uint32_t* rgba, int picture_width, int picture_height, int x,
                         int y, int width, int height);
// The audio clock in seconds, or a negative value until the sound has started.
double tolvane_web_audio_time();
int tolvane_web_audio_rate();
// Lets the audio rest while nothing sounds, and wakes it for the next tone.
void tolvane_web_audio_rest();
void tolvane_web_audio_wake();
void tolvane_web_play(const float* samples, int count, double at_s);
int tolvane_web_page_hidden();
void tolvane_web_tone_queued(double frequency_hz, double duration_ticks);
void tolvane_web_ended();
// The buttons for the keys the screen waits for: a line "name<TAB>key value" for each.
void tolvane_web_keys(const char* buttons);
// The words of the sound now playing; "" when it has ended.
void tolvane_web_caption(const char* words);
// The settled screen as lines for a screen reader, and the lines that are new on it.
void tolvane_web_screen_lines(const char* lines, const char* new_lines);
}

namespace tolvane {

namespace {

constexpr double frame_interval_ms = 1000.0 / 60.0;
// The longest single sleep while tones play: the sound is topped up at least this often.
constexpr double longest_wait_ms = 50;
// A poll that finds no key soon after another one sleeps for the rest of this time, so a loop
// that polls without pausing costs almost no CPU; a key pressed meanwhile ends the sleep.
constexpr double poll_spacing_ms = 25;
constexpr double full_queue_retry_ms = 5;

// Sound is rendered ahead of the audio clock in blocks, each scheduled at its own time. After a
// silence the first block starts this far ahead, enough to reach the audio thread in time.
constexpr double audio_start_latency_s = 0.03;
constexpr double audio_lookahead_s = 0.25;
// A hidden tab's timers wake about once a second, so there the sound is rendered further ahead.
constexpr double hidden_audio_lookahead_s = 1.5;
constexpr int audio_block_samples = 1024;
// A running audio clock costs CPU even in silence, so it rests once this long has been silent.
constexpr double audio_rest_after_s = 2;

// The screen's text is read this often while the picture changes, and given to the page once it
// has read the same this many times in a row: the screen has settled.
constexpr double text_check_interval_ms = 250;
constexpr int settled_text_checks = 2;

// The screen the test page reads back as text while a backend exists, and its last text once
// the backend has gone with the program's end.
const Framebuffer* shown_screen = nullptr;
std::string last_screen_text;

std::string screen_text(const Framebuffer& screen) {
  return text_lines(read_text_grid(screen));
}

std::string joined_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::string encoded_buttons(const AwaitedKeys& awaited) {
  std::string buttons;
  for (const OfferedKey& key : offered_keys(awaited.keys)) {
    buttons += key.label;
    buttons += '\t';
    buttons += key.value;
    buttons += '\n';
  }
  return buttons;
}

std::uint32_t rgba_of(Rgb rgb) {
  // ImageData is bytes R, G, B, A in memory order; wasm is little-endian.
  return 0xFF000000U | (std::uint32_t{rgb.b} << 16U) | (std::uint32_t{rgb.g} << 8U) |
         std::uint32_t{rgb.r};
}

}  // namespace

class WebBackend::Impl {
 public:
  explicit Impl(const Framebuffer& screen)
      : screen_(screen), rgba_(static_cast<std::size_t>(Framebuffer::width * Framebuffer::height)) {
    shown_screen = &screen_;
    tolvane_web_start();
    present();
  }
  ~Impl() {
    last_screen_text = screen_text(screen_);
    shown_screen = nullptr;
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  Impl(Impl&&) = delete;
  Impl& operator=(Impl&&) = delete;

  Key poll_key() {
    service();
    if (keys_.empty()) {
      if (tolvane_web_now_ms() - last_empty_poll_ms_ < poll_spacing_ms) {
        wait_until(last_empty_poll_ms_ + poll_spacing_ms);
        service();
      }
      if (keys_.empty()) {
        last_empty_poll_ms_ = tolvane_web_now_ms();
        return {};
      }
    }
    return keys_.pop();
  }

  void delay(double seconds) {
    // Negative, NaN and absurdly long waits are held to what a clock can count.
    constexpr double longest_delay_s = 1e7;
    const double length_ms = (seconds > 0 ? std::min(seconds, longest_delay_s) : 0.0) * 1000.0;
    const double deadline_ms = tolvane_web_now_ms() + length_ms;
    for (;;) {
      service();
      if (tolvane_web_now_ms() >= deadline_ms) return;
      wait_until(frame_waiting() ? std::min(deadline_ms, next_frame_ms()) : deadline_ms);
    }
  }

  void tone(double frequency_hz, double duration_ticks) {
    tolvane_web_tone_queued(frequency_hz, duration_ticks);
    service();
    // Until the first key starts the sound there is nothing to queue the tone on.
    if (!synth_) return;
    tolvane_web_audio_wake();
    while (synth_->push({frequency_hz, duration_ticks}) == ToneSynth::Pushed::full) {
      wait_until(tolvane_web_now_ms() + full_queue_retry_ms);
      service();
      // A full queue drains only while the audio runs; should the browser stop it, the tone is
      // dropped rather than the program held up.
      if (tolvane_web_audio_time() < 0) return;
    }
    feed_audio();
  }

  [[nodiscard]] std::int64_t micros_us() const {
    return static_cast<std::int64_t>((tolvane_web_now_ms() - started_ms_) * 1000.0);
  }

  void program_ended() {
    present();
    publish_screen_text();
    tolvane_web_ended();
  }

  void keys_awaited(const AwaitedKeys& awaited) {
    if (awaited == awaited_) return;
    awaited_ = awaited;
    tolvane_web_keys(encoded_buttons(awaited_).c_str());
  }

  void sound_caption(std::string_view words) { tolvane_web_caption(std::string(words).c_str()); }

 private:
  // Takes the keys pressed, tops up the sound and shows a frame when one is due.
  void service() {
    take_keys();
    feed_audio();
    if (frame_waiting() && tolvane_web_now_ms() >= next_frame_ms()) present();
    check_screen_text();
  }

  // Reads the screen's text now and then while the picture changes, and gives it to the page
  // once it has stayed the same for a while. A frame that changed the marker's cell alone does
  // not count, so a prompt that only blinks costs no reading.
  void check_screen_text() {
    const double now_ms = tolvane_web_now_ms();
    if (now_ms - last_text_check_ms_ < text_check_interval_ms) return;
    last_text_check_ms_ = now_ms;
    if (text_changed_) {
      text_changed_ = false;
      std::vector<std::string> lines =
          screen_reader_lines(read_text_grid(screen_), awaited_.marker);
      if (lines != candidate_lines_) {
        candidate_lines_ = std::move(lines);
        same_text_checks_ = 0;
      }
    }
    if (same_text_checks_ < settled_text_checks) ++same_text_checks_;
    if (same_text_checks_ == settled_text_checks && candidate_lines_ != published_lines_) {
      publish_lines(candidate_lines_);
    }
  }

  // Gives the page the screen's text at once, as at the program's end.
  void publish_screen_text() {
    candidate_lines_ = screen_reader_lines(read_text_grid(screen_), awaited_.marker);
    if (candidate_lines_ != published_lines_) publish_lines(candidate_lines_);
  }

  void publish_lines(const std::vector<std::string>& lines) {
    const std::string added = joined_lines(new_lines(published_lines_, lines));
    published_lines_ = lines;
    tolvane_web_screen_lines(joined_lines(published_lines_).c_str(), added.c_str());
  }

  // Sleeps until the time given or a key, whichever comes first; while tones sound, no longer
  // than the longest wait, so that the sound is topped up in time.
  void wait_until(double until_ms) {
    double wait_ms = until_ms - tolvane_web_now_ms();
    if (synth_ && synth_->pending() > 0) wait_ms = std::min(wait_ms, longest_wait_ms);
    if (wait_ms > 0) tolvane_web_wait(wait_ms);
  }

  void take_keys() {
    std::array<char, 32> value{};
    for (;;) {
      const int length = tolvane_web_next_key(value.data(), static_cast<int>(value.size()));
      if (length < 0) return;
      if (auto key =
              browser_key(std::string_view(value.data(), static_cast<std::size_t>(length)))) {
        keys_.push(std::move(*key));
      }
    }
  }

  // Renders the queued tones a little ahead of the audio clock. While nothing sounds no block is
  // scheduled, and the next tone starts a short latency after it is queued.
  void feed_audio() {
    const double now_s = tolvane_web_audio_time();
    if (now_s < 0) return;
    if (!synth_) synth_ = std::make_unique<ToneSynth>(tolvane_web_audio_rate());
    if (synth_->pending() == 0) {
      if (now_s > stream_at_s() + audio_rest_after_s) tolvane_web_audio_rest();
      return;
    }
    if (stream_at_s() < now_s + audio_start_latency_s) {
      stream_origin_s_ = now_s + audio_start_latency_s;
      stream_samples_ = 0;
    }
    const double lookahead_s =
        tolvane_web_page_hidden() != 0 ? hidden_audio_lookahead_s : audio_lookahead_s;
    while (synth_->pending() > 0 && stream_at_s() < now_s + lookahead_s) {
      synth_->render(block_);
      tolvane_web_play(block_.data(), static_cast<int>(block_.size()), stream_at_s());
      stream_samples_ += static_cast<std::int64_t>(block_.size());
    }
  }

  // When the next block to be rendered plays, on the audio clock; counted in whole samples from
  // the origin, so that blocks follow each other without rounding drift.
  [[nodiscard]] double stream_at_s() const {
    return stream_origin_s_ +
           static_cast<double>(stream_samples_) / static_cast<double>(synth_->sample_rate_hz());
  }

  [[nodiscard]] bool within_marker_cell(const PictureArea& area) const {
    if (!awaited_.marker) return false;
    const int left = (awaited_.marker->column - 1) * Framebuffer::cell_width;
    const int top = (awaited_.marker->row - 1) * Framebuffer::cell_height;
    return area.from.x >= left && area.to.x <= left + Framebuffer::cell_width &&
           area.from.y >= top && area.to.y <= top + Framebuffer::cell_height;
  }

  [[nodiscard]] bool frame_waiting() const { return screen_.generation() != shown_generation_; }
  [[nodiscard]] double next_frame_ms() const { return last_present_ms_ + frame_interval_ms; }

  // Sends the canvas only the rectangle of pixels that changed since the last frame, or the
  // whole picture when the palette changed.
  void present() {
    shown_generation_ = screen_.generation();
    last_present_ms_ = tolvane_web_now_ms();
    const std::vector<Attribute>& pixels = screen_.attributes();
    const bool everything = shown_.empty() || screen_.palette() != shown_palette_;
    const PictureArea changed = everything
                                    ? PictureArea{{0, 0}, {Framebuffer::width, Framebuffer::height}}
                                    : changed_area(pixels, shown_, 0, Framebuffer::height);
    shown_ = pixels;
    shown_palette_ = screen_.palette();
    if (changed.empty()) return;
    if (!within_marker_cell(changed)) text_changed_ = true;
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t attribute = 0; attribute < colours.size(); ++attribute) {
      colours.at(attribute) = rgba_of(display_rgb(shown_palette_.at(attribute)));
    }
    for (int y = changed.from.y; y < changed.to.y; ++y) {
      const auto row = static_cast<std::ptrdiff_t>(y) * Framebuffer::width;
      std::transform(pixels.begin() + row + changed.from.x, pixels.begin() + row + changed.to.x,
                     rgba_.begin() + row + changed.from.x,
                     [&colours](Attribute attribute) { return colours.at(attribute & 15U); });
    }
    tolvane_web_present(rgba_.data(), Framebuffer::width, Framebuffer::height, changed.from.x,
                        changed.from.y, changed.to.x - changed.from.x,
                        changed.to.y - changed.from.y);
  }

  const Framebuffer& screen_;
  std::vector<std::uint32_t> rgba_;
  std::vector<Attribute> shown_;
  Palette shown_palette_{};
  KeyQueue keys_;
  std::unique_ptr<ToneSynth> synth_;
  std::array<float, audio_block_samples> block_{};
  double stream_origin_s_ = 0;
  std::int64_t stream_samples_ = 0;
  const double started_ms_ = tolvane_web_now_ms();
  double last_present_ms_ = 0;
  double last_empty_poll_ms_ = -poll_spacing_ms;
  std::uint64_t shown_generation_ = 0;
  AwaitedKeys awaited_;
  double last_text_check_ms_ = -text_check_interval_ms;
  bool text_changed_ = false;
  std::vector<std::string> candidate_lines_;
  std::vector<std::string> published_lines_;
  int same_text_checks_ = 0;
};

WebBackend::WebBackend(const Framebuffer& screen) : impl_(std::make_unique<Impl>(screen)) {}

WebBackend::~WebBackend() = default;

Key WebBackend::poll_key() {
  return impl_->poll_key();
}

void WebBackend::delay(double seconds) {
  impl_->delay(seconds);
}

void WebBackend::tone(double frequency_hz, double duration_ticks) {
  impl_->tone(frequency_hz, duration_ticks);
}

std::int64_t WebBackend::micros_us() {
  return impl_->micros_us();
}

void WebBackend::keys_awaited(const AwaitedKeys& awaited) {
  impl_->keys_awaited(awaited);
}

void WebBackend::sound_caption(std::string_view words) {
  impl_->sound_caption(words);
}

void WebBackend::program_ended() {
  impl_->program_ended();
}

}  // namespace tolvane

// The screen read back as 25 lines of text, for the page's test hook. It runs no program code
// and never sleeps, so the page may call it while the program waits.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tolvane_web_screen_text() {
  static std::string text;
  text = tolvane::shown_screen != nullptr ? tolvane::screen_text(*tolvane::shown_screen)
                                          : tolvane::last_screen_text;
  return text.c_str();
}
