// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_backend.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>
#include <png.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/key_queue.hpp"
#include "platform/keys.hpp"
#include "platform/picture_view.hpp"
#include "platform/tone_synth.hpp"

// The backend talks to the X server itself where SDL shows the window through X11.
#if defined(TOLVANE_WITH_X11) && defined(SDL_VIDEO_DRIVER_X11)
#define TOLVANE_X11 1
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#else
#define TOLVANE_X11 0
#endif

namespace tolvane {

// The program's icon as a PNG file, built into the program from the packaging's icon.
extern const std::span<const unsigned char> window_icon_png;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The 350 rows were shown on a 4:3 screen, so the picture is shown at least 640 x 480: in a
// smaller window the strokes of the text drop out.
constexpr int window_step_width = 640;
constexpr int window_step_height = 480;
constexpr int smallest_window_width = window_step_width;
constexpr int smallest_window_height = window_step_height;

constexpr auto frame_interval = std::chrono::microseconds(16'667);
// The longest single wait for events: however SDL treats an interrupted wait, a signal is
// noticed within this time. Longer than a marker's half blink, so that each half blink is one
// wait.
constexpr auto longest_wait = milliseconds(200);
// A poll that finds no key soon after another one waits for the rest of this time, so a loop
// that polls without pausing wakes ten times a second; a key typed meanwhile ends the wait at
// once. Loops that blink or flash poll at most every 0.2 s and are never held up.
constexpr auto poll_spacing = milliseconds(100);
constexpr auto full_queue_retry = milliseconds(5);

constexpr int audio_rate_hz = 48'000;
// About 10.7 ms at 48 kHz: a timed tone starts one buffer after its call, within 12 ms.
constexpr int audio_buffer_samples = 512;
// The longest the end of the program waits for a sounding tone to fade out.
constexpr auto longest_fade_wait = milliseconds(100);

std::atomic<int> signal_received{0};
static_assert(std::atomic<int>::is_always_lock_free);

void note_signal(int signal_number) {
  signal_received.store(signal_number);
}

// One line of text from SDL's last error.
std::string sdl_reason() {
  std::string reason = SDL_GetError();
  std::replace(reason.begin(), reason.end(), '\n', ' ');
  return reason.empty() ? std::string("unknown error") : reason;
}

[[noreturn]] void fail_to_open_window() {
  throw std::runtime_error("cannot open a window: " + sdl_reason());
}

// Display and sound libraries write their own complaints on standard error while a device is
// looked for; the program says in one line what came of it instead.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    const int null_device = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_device < 0) return;
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ >= 0) ::dup2(null_device, STDERR_FILENO);
    ::close(null_device);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  QuietStandardError(QuietStandardError&&) = delete;
  QuietStandardError& operator=(QuietStandardError&&) = delete;

 private:
  int saved_ = -1;
};

// SIGINT, SIGTERM and SIGHUP end the program like closing its window, so that it ends through
// its own shut-down and keeps what its record holds; the previous handlers come back when the
// backend goes.
constexpr std::array<int, 3> ending_signals = {SIGINT, SIGTERM, SIGHUP};

class SignalHandlers {
 public:
  SignalHandlers() {
    signal_received.store(0);
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
      sigaction(ending_signals.at(i), &action, &previous_.at(i));
    }
  }
  ~SignalHandlers() {
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
      sigaction(ending_signals.at(i), &previous_.at(i), nullptr);
    }
  }
  SignalHandlers(const SignalHandlers&) = delete;
  SignalHandlers& operator=(const SignalHandlers&) = delete;
  SignalHandlers(SignalHandlers&&) = delete;
  SignalHandlers& operator=(SignalHandlers&&) = delete;

 private:
  std::array<struct sigaction, ending_signals.size()> previous_{};
};

#if TOLVANE_X11
// The window and the connection the X11 error handlers look out for. Xlib's handlers are
// plain functions, so what they find is kept here.
struct WatchedX11Window {
  Display* display = nullptr;
  ::Window window = 0;
  bool destroyed = false;
  bool connection_lost = false;
  XErrorHandler previous_error_handler = nullptr;
  XIOErrorHandler previous_connection_handler = nullptr;
};
WatchedX11Window watched_x11;

int note_x11_error(Display* display, XErrorEvent* error) {
  if ((error->error_code == BadWindow || error->error_code == BadDrawable) &&
      watched_x11.window != 0 && error->resourceid == watched_x11.window) {
    watched_x11.destroyed = true;
  }
  // Once the window is gone, what SDL still asks of it fails, and that is no fault.
  if (watched_x11.destroyed) return 0;
  const XErrorHandler previous = watched_x11.previous_error_handler;
  return previous != nullptr ? previous(display, error) : 0;
}

int note_connection_lost(Display* display) {
  if (display == watched_x11.display) {
    watched_x11.connection_lost = true;
    return 0;
  }
  const XIOErrorHandler previous = watched_x11.previous_connection_handler;
  return previous != nullptr ? previous(display) : 0;
}

// Without an exit handler that returns, Xlib ends the program once the connection is lost.
void keep_running(Display* /*display*/, void* /*data*/) {}

bool x11_connection_lost() {
  return watched_x11.connection_lost;
}
#else
bool x11_connection_lost() {
  return false;
}
#endif

class SdlVideo {
 public:
  SdlVideo() {
    // The program's own handlers take the signals; SDL's would only queue an event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Tolvane");
    // X11's WM_CLASS and Wayland's app id: desktops find the window's desktop file by it.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", TOLVANE_APP_ID, 1);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", TOLVANE_APP_ID, 1);
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // A program that waits for a key for hours should not keep the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    std::string failure;
    {
      const QuietStandardError quiet;
      failure = start_video();
    }
    if (!failure.empty()) throw std::runtime_error("cannot open a window: " + failure);
  }
  // Over a lost X connection SDL would wait forever for its windows to go: the process ends
  // without asking it to.
  ~SdlVideo() {
    if (!x11_connection_lost()) SDL_Quit();
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  SdlVideo(SdlVideo&&) = delete;
  SdlVideo& operator=(SdlVideo&&) = delete;

 private:
  // Starts the first video driver that shows a real window, or returns why none does. The
  // offscreen and dummy drivers (evdev is a dummy that reads input devices) show nothing, so
  // they only count when asked for by name.
  static std::string start_video() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) {
      return SDL_Init(SDL_INIT_VIDEO) == 0 ? std::string() : sdl_reason();
    }
    std::string failures;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
      const std::string_view driver = SDL_GetVideoDriver(index);
      if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
      SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.data());
      if (SDL_Init(SDL_INIT_VIDEO) == 0) return {};
      failures += (failures.empty() ? "" : "; ") + sdl_reason();
    }
    return failures.empty() ? std::string("no video driver") : failures;
  }
};

struct WindowDeleter {
  void operator()(SDL_Window* window) const {
    if (x11_connection_lost()) return;
    SDL_DestroyWindow(window);
  }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The first window is as large as the usable desktop allows in whole steps of 640 x 480.
SDL_Point first_window_size() {
  SDL_Rect usable{0, 0, window_step_width, window_step_height};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {window_step_width, window_step_height};
  const int steps =
      std::max(1, std::min(usable.w / window_step_width, usable.h / window_step_height));
  return {steps * window_step_width, steps * window_step_height};
}

// The program's icon, read from the PNG built into it; null if that cannot be read.
SurfaceHandle window_icon() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, window_icon_png.data(), window_icon_png.size()) ==
      0) {
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  SurfaceHandle icon(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                    static_cast<int>(image.height), 32,
                                                    SDL_PIXELFORMAT_RGBA32));
  if (!icon) {
    png_image_free(&image);
    return nullptr;
  }
  // For 8-bit formats libpng counts the row stride in bytes.
  if (png_image_finish_read(&image, nullptr, icon->pixels, icon->pitch, nullptr) == 0) {
    return nullptr;
  }
  return icon;
}

WindowHandle open_window() {
  // On X11 shared-memory images send the few pixels that change far more cheaply than a GL
  // texture of the whole window, above all where Mesa emulates the GPU.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const SDL_Point size = first_window_size();
  WindowHandle window(SDL_CreateWindow("Tolvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.x, size.y,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) fail_to_open_window();
  SDL_SetWindowMinimumSize(window.get(), smallest_window_width, smallest_window_height);
  if (const SurfaceHandle icon = window_icon()) SDL_SetWindowIcon(window.get(), icon.get());
  if (SDL_GetWindowSurface(window.get()) == nullptr) fail_to_open_window();
  return window;
}

DisplayPixels display_pixels_for(const SDL_PixelFormat* format) {
  DisplayPixels pixels{};
  for (std::size_t colour = 0; colour < pixels.size(); ++colour) {
    const Rgb rgb = display_rgb(static_cast<int>(colour));
    pixels.at(colour) = SDL_MapRGB(format, rgb.r, rgb.g, rgb.b);
  }
  return pixels;
}

std::vector<SDL_Rect> sdl_rects(const std::vector<WindowRect>& rects) {
  std::vector<SDL_Rect> out;
  out.reserve(rects.size());
  for (const WindowRect& rect : rects) out.push_back({rect.x, rect.y, rect.width, rect.height});
  return out;
}

#if TOLVANE_X11
// What only the X server knows of the window. Where no window manager answers a request for
// full screen, SDL takes the window to be as large as the screen while it keeps its size. A
// window that another client destroys makes SDL's next request on it fail, and a client that
// kills ours cuts the connection; Xlib's own handlers answer both by ending the program with a
// message, so handlers that note what happened take their place.
class X11Window {
 public:
  // Made before SDL starts its video, which keeps the handlers it finds and puts them back
  // before it closes its displays, when the errors of a destroyed window still come in.
  X11Window() {
    watched_x11.previous_error_handler = XSetErrorHandler(note_x11_error);
    watched_x11.previous_connection_handler = XSetIOErrorHandler(note_connection_lost);
  }
  ~X11Window() {
    // Handlers set since are left in place.
    if (const XErrorHandler current = XSetErrorHandler(watched_x11.previous_error_handler);
        current != note_x11_error) {
      XSetErrorHandler(current);
    }
    if (const XIOErrorHandler current = XSetIOErrorHandler(watched_x11.previous_connection_handler);
        current != note_connection_lost) {
      XSetIOErrorHandler(current);
    }
    watched_x11 = {};
  }
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;
  X11Window(X11Window&&) = delete;
  X11Window& operator=(X11Window&&) = delete;

  // Watches the window if SDL shows it through X11; otherwise does nothing.
  void watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    watched_x11.display = info.info.x11.display;
    watched_x11.window = info.info.x11.window;
    XSetIOErrorExitHandler(watched_x11.display, keep_running, nullptr);
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (XGetGeometry(watched_x11.display, watched_x11.window, &root, &x, &y, &width, &height,
                     &border, &depth) != 0) {
      size_ = SDL_Point{static_cast<int>(width), static_cast<int>(height)};
    }
    // The X events come through SDL's queue: the window's size and its end.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }

  // The size the X server gives the window, when the window is watched.
  [[nodiscard]] std::optional<SDL_Point> size() const { return size_; }

  // Where no window manager runs, nothing answers SDL's request for full screen: the window
  // itself is moved over the whole screen, and put back where it was when full screen ends.
  void fill_screen_without_window_manager(bool full) {
    if (watched_x11.display == nullptr || watched_x11.destroyed || window_manager_runs()) return;
    Display* display = watched_x11.display;
    if (full) {
      if (!windowed_) windowed_ = geometry();
      const int screen = DefaultScreen(display);
      XMoveResizeWindow(display, watched_x11.window, 0, 0,
                        static_cast<unsigned int>(DisplayWidth(display, screen)),
                        static_cast<unsigned int>(DisplayHeight(display, screen)));
    } else if (windowed_) {
      XMoveResizeWindow(display, watched_x11.window, windowed_->x, windowed_->y,
                        static_cast<unsigned int>(windowed_->w),
                        static_cast<unsigned int>(windowed_->h));
      windowed_.reset();
    }
    XFlush(display);
  }

  // Takes note of an X event; returns true when it changed the window's size.
  bool note(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11 || watched_x11.display == nullptr) return false;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == watched_x11.window) {
      watched_x11.destroyed = true;
    }
    if (event.type != ConfigureNotify || event.xconfigure.window != watched_x11.window) {
      return false;
    }
    const SDL_Point size{event.xconfigure.width, event.xconfigure.height};
    const bool changed = !size_ || size_->x != size.x || size_->y != size.y;
    size_ = size;
    return changed;
  }

  // Whether the window was destroyed from outside or the connection to its server lost.
  [[nodiscard]] static bool gone() { return watched_x11.destroyed || watched_x11.connection_lost; }

 private:
  // A window manager that follows the desktop conventions names its own window on the root
  // window, and that window names itself again (a name left by a manager that has ended names
  // a window that is gone or does not).
  static bool window_manager_runs() {
    Display* display = watched_x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const std::optional<::Window> named =
        window_property(display, DefaultRootWindow(display), check);
    return named && window_property(display, *named, check) == named;
  }

  static std::optional<::Window> window_property(Display* display, ::Window window, Atom name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, name, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &data);
    std::optional<::Window> found;
    if (status == Success && type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
      // Xlib hands 32-bit properties over as longs.
      found = static_cast<::Window>(*reinterpret_cast<const unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    return found;
  }

  // The window's place on the root window and its size.
  [[nodiscard]] std::optional<SDL_Rect> geometry() const {
    Display* display = watched_x11.display;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, watched_x11.window, &attributes) == 0) return std::nullopt;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, watched_x11.window, attributes.root, 0, 0, &x, &y, &child);
    return SDL_Rect{x, y, attributes.width, attributes.height};
  }

  std::optional<SDL_Point> size_;
  std::optional<SDL_Rect> windowed_;
};
#else
// Without X11 SDL's own idea of the window is all there is.
class X11Window {
 public:
  void watch(SDL_Window* /*window*/) {}
  [[nodiscard]] static std::optional<SDL_Point> size() { return std::nullopt; }
  static bool note(const SDL_SysWMmsg& /*message*/) { return false; }
  static void fill_screen_without_window_manager(bool /*full*/) {}
  [[nodiscard]] static bool gone() { return false; }
};
#endif

bool x11_server_answers() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return false;
#if TOLVANE_X11
  // Xlib names a server's refusal on standard error; the caller says what came of it.
  const QuietStandardError quiet;
  Display* display = XOpenDisplay(name);
  if (display == nullptr) return false;
  XCloseDisplay(display);
#endif
  return true;
}

// A Wayland display is a socket in the runtime folder, or at the path given.
bool wayland_server_answers() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr || *name == '\0') return false;
  std::string path = name;
  if (path.front() != '/') {
    const char* runtime_folder = std::getenv("XDG_RUNTIME_DIR");
    if (runtime_folder == nullptr || *runtime_folder == '\0') return false;
    path = std::string(runtime_folder) + "/" + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::copy(path.begin(), path.end(), std::begin(address.sun_path));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool answered =
      ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(socket);
  return answered;
}

// The sound device and the synthesiser its callback pulls from. Without a device the program
// runs silent.
class AudioOutput {
 public:
  explicit AudioOutput(int volume_percent) {
    if (volume_percent <= 0) return;
    if (const auto failure = open_device()) {
      std::fprintf(stderr, "tolvane: no sound (%s); running silent\n", failure->c_str());
      return;
    }
    // The callback only runs once the device is unpaused, after the synthesiser exists.
    // A tone queued on a silent queue starts one buffer after its time, so it lands where the
    // program's own timing puts it rather than at the next buffer's start.
    synth_ = std::make_unique<ToneSynth>(rate_hz_, buffer_samples_, volume_percent / 100.0);
    SDL_PauseAudioDevice(device_, 0);
  }
  ~AudioOutput() {
    if (device_ == 0) return;
    fade_out();
    // Closing the device stops the callback before the synthesiser goes.
    SDL_CloseAudioDevice(device_);
  }
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  AudioOutput(AudioOutput&&) = delete;
  AudioOutput& operator=(AudioOutput&&) = delete;

  // Null when the program runs silent.
  [[nodiscard]] ToneSynth* synth() const { return synth_.get(); }

 private:
  // However the program ends, a sounding tone fades out rather than stopping at full level,
  // which would click: the fade is rendered, then given a buffer's time to be played.
  void fade_out() {
    const bool sounding = synth_->pending() > 0;
    synth_->stop();
    if (!sounding) return;
    const auto deadline = Clock::now() + longest_fade_wait;
    while (!synth_->stopped() && Clock::now() < deadline)
      std::this_thread::sleep_for(milliseconds(1));
    std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(buffer_samples_) /
                                                              static_cast<double>(rate_hz_)));
  }

  // Opens the device, or returns why it cannot.
  std::optional<std::string> open_device() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return sdl_reason();
    SDL_AudioSpec wanted{};
    wanted.freq = audio_rate_hz;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = audio_buffer_samples;
    wanted.callback = render_audio;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) return sdl_reason();
    rate_hz_ = obtained.freq;
    buffer_samples_ = obtained.samples;
    return std::nullopt;
  }

  static void SDLCALL render_audio(void* userdata, Uint8* stream, int length) {
    const auto requested_at = Clock::now();
    const auto* output = static_cast<const AudioOutput*>(userdata);
    const std::span<float> samples(reinterpret_cast<float*>(stream),
                                   static_cast<std::size_t>(length) / sizeof(float));
    output->synth_->render(samples, requested_at);
  }

  SDL_AudioDeviceID device_ = 0;
  int rate_hz_ = audio_rate_hz;
  int buffer_samples_ = audio_buffer_samples;
  std::unique_ptr<ToneSynth> synth_;
};

struct ExtendedKeyCode {
  SDL_Keycode code;
  ExtendedKey key;
};

// F11 is missing on purpose: it toggles full screen.
constexpr std::array<ExtendedKeyCode, 21> extended_key_codes = {{
    {SDLK_UP, ExtendedKey::up},          {SDLK_DOWN, ExtendedKey::down},
    {SDLK_LEFT, ExtendedKey::left},      {SDLK_RIGHT, ExtendedKey::right},
    {SDLK_HOME, ExtendedKey::home},      {SDLK_END, ExtendedKey::end},
    {SDLK_PAGEUP, ExtendedKey::page_up}, {SDLK_PAGEDOWN, ExtendedKey::page_down},
    {SDLK_INSERT, ExtendedKey::insert},  {SDLK_DELETE, ExtendedKey::del},
    {SDLK_F1, ExtendedKey::f1},          {SDLK_F2, ExtendedKey::f2},
    {SDLK_F3, ExtendedKey::f3},          {SDLK_F4, ExtendedKey::f4},
    {SDLK_F5, ExtendedKey::f5},          {SDLK_F6, ExtendedKey::f6},
    {SDLK_F7, ExtendedKey::f7},          {SDLK_F8, ExtendedKey::f8},
    {SDLK_F9, ExtendedKey::f9},          {SDLK_F10, ExtendedKey::f10},
    {SDLK_F12, ExtendedKey::f12},
}};

// The keypad's cursor and editing keys, when Num Lock is off.
constexpr std::array<ExtendedKeyCode, 10> keypad_key_codes = {{
    {SDLK_KP_8, ExtendedKey::up},
    {SDLK_KP_2, ExtendedKey::down},
    {SDLK_KP_4, ExtendedKey::left},
    {SDLK_KP_6, ExtendedKey::right},
    {SDLK_KP_7, ExtendedKey::home},
    {SDLK_KP_1, ExtendedKey::end},
    {SDLK_KP_9, ExtendedKey::page_up},
    {SDLK_KP_3, ExtendedKey::page_down},
    {SDLK_KP_0, ExtendedKey::insert},
    {SDLK_KP_PERIOD, ExtendedKey::del},
}};

struct PlainKeyCode {
  SDL_Keycode code;
  char key;
};

constexpr std::array<PlainKeyCode, 5> plain_key_codes = {{
    {SDLK_RETURN, enter_key},
    {SDLK_KP_ENTER, enter_key},
    {SDLK_ESCAPE, escape_key},
    {SDLK_BACKSPACE, backspace_key},
    {SDLK_TAB, tab_key},
}};

std::optional<Key> extended_key_for(SDL_Keycode code, std::span<const ExtendedKeyCode> codes) {
  for (const auto& [known, key] : codes) {
    if (known == code) return extended_key(key);
  }
  return std::nullopt;
}

// Keys that type no text. Printable characters arrive as text input instead, with the case
// and layout the user typed them in.
std::optional<Key> key_for(const SDL_Keysym& keysym) {
  for (const auto& [code, key] : plain_key_codes) {
    if (code == keysym.sym) return Key(1, key);
  }
  if (auto key = extended_key_for(keysym.sym, extended_key_codes)) return key;
  if ((keysym.mod & KMOD_NUM) == 0) return extended_key_for(keysym.sym, keypad_key_codes);
  return std::nullopt;
}

bool toggles_full_screen(const SDL_Keysym& keysym) {
  const bool alt_enter = keysym.sym == SDLK_RETURN && (keysym.mod & KMOD_ALT) != 0;
  return alt_enter || keysym.sym == SDLK_F11;
}

}  // namespace

bool display_server_answers() {
  return x11_server_answers() || wayland_server_answers();
}

class SdlBackend::Impl {
 public:
  Impl(const Framebuffer& screen, const SdlSettings& settings)
      : screen_(screen), window_(open_window()) {
    x11_.watch(window_.get());
    if (settings.start_in == StartIn::full_screen) set_full_screen(true);
    // Show the window's first frame before the sound device, which may take a while to open.
    present();
    audio_.emplace(settings.volume_percent);
  }

  Key poll_key() {
    service_window();
    if (keys_.empty()) {
      const auto now = Clock::now();
      if (now - last_empty_poll_ < poll_spacing) {
        wait_for_events_until(last_empty_poll_ + poll_spacing);
        service_window();
      }
      if (keys_.empty()) {
        last_empty_poll_ = Clock::now();
        return {};
      }
    }
    return keys_.pop();
  }

  void delay(double seconds) {
    // Negative, NaN and absurdly long waits are held to what a clock can count.
    constexpr double longest_delay_s = 1e7;
    const auto length =
        std::chrono::duration<double>(seconds > 0 ? std::min(seconds, longest_delay_s) : 0.0);
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
    for (;;) {
      service_window();
      if (Clock::now() >= deadline) return;
      wait_for_events_until(frame_waiting() ? std::min(deadline, next_frame_time()) : deadline);
    }
  }

  void tone(double frequency_hz, double duration_ticks) {
    // Stamped before the window is serviced, which may take a frame's drawing.
    const auto queued_at = Clock::now();
    service_window();
    ToneSynth* synth = audio_->synth();
    if (synth == nullptr) return;
    // On a full queue the tone goes behind a sounding one, so the time of the call is kept.
    while (synth->push({frequency_hz, duration_ticks}, queued_at) == ToneSynth::Pushed::full) {
      wait_for_events_until(Clock::now() + full_queue_retry);
      service_window();
    }
  }

  [[nodiscard]] std::int64_t micros_us() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started_).count();
  }

 private:
  // Handles what has happened, ends the program if it must, and shows a frame when one is due.
  void service_window() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
    // A window destroyed from outside ends the program as closing it does.
    if (X11Window::gone()) quit_ = true;
    if (const int signal_number = signal_received.load(); signal_number != 0) {
      throw QuitRequested(signal_number);
    }
    if (quit_) throw QuitRequested();
    if (frame_waiting() && Clock::now() >= next_frame_time()) present();
  }

  // Sleeps on the event queue until the time given, or until an event comes, or for the longest
  // wait, whichever is first. The wait is rounded up to SDL's whole milliseconds: a wait that
  // ends up to 1 ms late saves waking again for the rest.
  void wait_for_events_until(Clock::time_point until) {
    const auto now = Clock::now();
    if (until <= now) return;
    const auto wait = std::min<Clock::duration>(until - now, longest_wait);
    const auto whole_ms = std::chrono::ceil<milliseconds>(wait).count();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(whole_ms)) != 0) handle(event);
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        handle_window_event(event.window);
        break;
      case SDL_KEYDOWN:
        handle_key_down(event.key);
        break;
      case SDL_TEXTINPUT:
        handle_text(std::span(event.text.text));
        break;
      case SDL_SYSWMEVENT:
        if (x11_.note(*event.syswm.msg)) must_redraw_ = true;
        break;
      default:
        break;
    }
  }

  void handle_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        view_.repaint_all();
        must_redraw_ = true;
        break;
      default:
        break;
    }
  }

  void handle_key_down(const SDL_KeyboardEvent& event) {
    if (toggles_full_screen(event.keysym)) {
      if (event.repeat == 0) set_full_screen(!full_screen());
      return;
    }
    if (auto key = key_for(event.keysym)) keys_.push(std::move(*key));
  }

  // Text input gives the characters as typed; only the printable ASCII ones are program keys.
  void handle_text(std::span<const char> text) {
    for (const char character : text) {
      if (character == '\0') break;
      const auto code = static_cast<unsigned char>(character);
      if (code >= 0x20 && code < 0x7F) keys_.push(Key(1, character));
    }
  }

  [[nodiscard]] bool full_screen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  }

  // Full screen hides the mouse pointer, which the program has no use for.
  void set_full_screen(bool full) {
    SDL_SetWindowFullscreen(window_.get(), full ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0U);
    x11_.fill_screen_without_window_manager(full);
    SDL_ShowCursor(full ? SDL_DISABLE : SDL_ENABLE);
    must_redraw_ = true;
  }

  [[nodiscard]] bool frame_waiting() const {
    return must_redraw_ || screen_.generation() != shown_generation_;
  }
  [[nodiscard]] Clock::time_point next_frame_time() const { return last_present_ + frame_interval; }

  void present() {
    shown_generation_ = screen_.generation();
    last_present_ = Clock::now();
    must_redraw_ = false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) return;  // minimised, for one
    SDL_Surface* canvas = canvas_for(surface);
    if (canvas == nullptr) return;
    if (SDL_MUSTLOCK(canvas) && SDL_LockSurface(canvas) != 0) return;
    const WindowPixels pixels = shown_pixels(*canvas);
    const std::vector<SDL_Rect> painted =
        sdl_rects(view_.paint(screen_, pixels, display_pixels_for(canvas->format)));
    if (SDL_MUSTLOCK(canvas)) SDL_UnlockSurface(canvas);
    if (painted.empty()) return;
    if (canvas != surface) {
      for (SDL_Rect rect : painted) SDL_BlitSurface(canvas, &rect, surface, &rect);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), painted.data(), static_cast<int>(painted.size()));
  }

  // The canvas's pixels that the window shows: all of them, unless the X server gives the window
  // a smaller size than SDL takes it to have.
  [[nodiscard]] WindowPixels shown_pixels(const SDL_Surface& canvas) const {
    const WindowPixels all{
        std::span(static_cast<std::uint32_t*>(canvas.pixels),
                  static_cast<std::size_t>(canvas.pitch / 4) * static_cast<std::size_t>(canvas.h)),
        canvas.w, canvas.h, canvas.pitch / 4};
    const std::optional<SDL_Point> shown = x11_.size();
    return shown ? shown_part(all, shown->x, shown->y) : all;
  }

  // The view paints 32-bit pixels; a window surface of another depth gets them through a
  // canvas of its size.
  SDL_Surface* canvas_for(SDL_Surface* surface) {
    if (surface->format->BytesPerPixel == 4) {
      canvas_.reset();
      return surface;
    }
    if (!canvas_ || canvas_->w != surface->w || canvas_->h != surface->h) {
      canvas_.reset(
          SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888));
      view_.repaint_all();
    }
    return canvas_.get();
  }

  const Framebuffer& screen_;
  const Clock::time_point started_ = Clock::now();
  SignalHandlers signals_;
  // Before the video: its error handlers are in place before SDL starts and after it ends.
  X11Window x11_;
  SdlVideo video_;
  WindowHandle window_;
  SurfaceHandle canvas_;
  PictureView view_;
  std::optional<AudioOutput> audio_;
  KeyQueue keys_;
  std::uint64_t shown_generation_ = 0;
  Clock::time_point last_present_{};
  Clock::time_point last_empty_poll_{};
  bool must_redraw_ = true;
  bool quit_ = false;
};

SdlBackend::SdlBackend(const Framebuffer& screen, const SdlSettings& settings)
    : impl_(std::make_unique<Impl>(screen, settings)) {}

SdlBackend::~SdlBackend() = default;

Key SdlBackend::poll_key() {
  return impl_->poll_key();
}

void SdlBackend::delay(double seconds) {
  impl_->delay(seconds);
}

void SdlBackend::tone(double frequency_hz, double duration_ticks) {
  impl_->tone(frequency_hz, duration_ticks);
}

std::int64_t SdlBackend::micros_us() {
  return impl_->micros_us();
}

}  // namespace tolvane
