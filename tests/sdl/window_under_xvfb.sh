#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server with no window manager: its window, its icon, its picture
# in and out of full screen, keys, the sound device and the ways it ends. Needs Xvfb, xdotool,
# xwd, ImageMagick's convert, rsvg-convert and python3 (for the requests a window manager would
# send and see, and the window's properties).
# Usage: window_under_xvfb.sh PATH_TO_TOLVANE PATH_TO_KEY_PROBE PATH_TO_TOLVANE_SCRIPT
set -u

usage="usage: window_under_xvfb.sh PATH_TO_TOLVANE PATH_TO_KEY_PROBE PATH_TO_TOLVANE_SCRIPT"
program=${1:?$usage}
key_probe=${2:?$usage}
script_runner=${3:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../checks.sh"
require_tools "./test.sh installs it" Xvfb xdotool xwd convert rsvg-convert python3
app_id=org.tolvane.Tolvane

# The helper scripts share tests/sdl/xlib.py; no bytecode is left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
source "$here/../../scripts/xvfb.sh"

# The program keeps its record in the test's own folder, not in the user's.
export XDG_DATA_HOME="$work/data"

note() { echo "  $*"; }
now_ms() { date +%s%3N; }

echo "Xvfb on $DISPLAY"

# start_program NAME [VAR=VALUE ...] [-- ARGUMENT ...]: runs the program with that environment
# and those arguments, stderr to NAME.err.
start_program() {
  local name=$1 settings=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    settings+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  env "${settings[@]}" "$program" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  program_pid=$!
}

# has_sound FILE: whether the disk audio file holds anything but silence yet.
has_sound() {
  [ -s "$1" ] && [ "$(tr -d '\000' <"$1" | head -c 1 | wc -c)" -gt 0 ]
}


# Prints the id of the program's window once it is shown; fails after 20 s.
wait_for_window() {
  timeout 20 xdotool search --sync --onlyvisible --name '^Tolvane$' 2>/dev/null | head -n 1
}

# wait_for_exit SECONDS: waits for the program to end; sets exit_status (or "none") and
# exit_ms, the time it took.
wait_for_exit() {
  local limit_ms=$(($1 * 1000)) started
  started=$(now_ms)
  exit_status=none
  while [ $(($(now_ms) - started)) -lt "$limit_ms" ]; do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      exit_status=$?
      break
    fi
    sleep 0.01
  done
  exit_ms=$(($(now_ms) - started))
  if [ "$exit_status" = none ]; then kill -KILL "$program_pid" 2>/dev/null; fi
  wait "$program_pid" 2>/dev/null
  program_pid=
}

# capture X Y WIDTH HEIGHT FILE: a screenshot of part of the screen.
capture() {
  xwd -root -silent | convert xwd:- -crop "$3x$4+$1+$2" +repage "$5"
}

# The colours of an image, one "count #RRGGBB" a line.
colours_of() {
  convert "$1" -format %c histogram:info:- |
    sed -n 's/^ *\([0-9]*\):.*\(#[0-9A-Fa-f]\{6\}\).*/\1 \2/p'
}

# Every pixel must be one of the 64 display colours: each channel 00, 55, AA or FF.
expect_display_colours_only() {
  local strays
  strays=$(colours_of "$1" | awk '{ print $2 }' | grep -viE '^#((00|55|AA|FF)){3}$' | head -n 3)
  if [ -n "$strays" ]; then fail "$2 shows colours the display has not got: $strays"; fi
}

expect_black() {
  local others
  others=$(colours_of "$1" | awk '$2 != "#000000"' | head -n 3)
  if [ -n "$others" ]; then fail "$2 is not black: $others"; fi
}

# Share of the image that is not black, in per cent, and its commonest colour.
describe() {
  colours_of "$1" | sort -rn | awk '
    { total += $1; if ($2 != "#000000") lit += $1; if (NR == 1) top = $2 }
    END { printf "%d%% not black, commonest %s", (total ? 100 * lit / total : 0), top }'
}

# The horizontal extent of the non-black pixels of an image: "LEFT RIGHT", or nothing.
lit_columns() {
  convert "$1" -fuzz 0 -fill white +opaque black -threshold 50% -trim -format '%X %w' info:- 2>/dev/null |
    awk '{ x = $1 + 0; print x, x + $2 - 1 }'
}

echo "The window, its picture and its sound"
start_program main SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$work/audio.raw"
window=$(wait_for_window)
if [ -z "$window" ]; then
  fail "no window named Tolvane appeared"
  cat "$work/main.err" >&2
else
  eval "$(xdotool getwindowgeometry --shell "$window")"
  note "window $WIDTH x $HEIGHT at $X,$Y"
  # The usable desktop of 1280 x 1024 holds two whole steps of 640 x 480.
  [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 960 ] || fail "first window is $WIDTH x $HEIGHT, not 1280 x 960"
  # Below 640 x 480 the strokes of the text drop out, so the window asks for no less.
  smallest=$(python3 "$here/size_hints.py" "$window")
  note "smallest size asked for: $smallest"
  [ "$smallest" = "640 480" ] || fail "the window's smallest size is $smallest, not 640 480"

  # The window shows the 64 px icon the build renders from the packaging's SVG, and names
  # itself by the desktop file's id, which the desktop file names as its window's class too.
  rsvg-convert --width=64 --height=64 "$here/../../packaging/$app_id.svg" |
    convert png:- -depth 8 "rgba:$work/icon.rgba"
  if icon=$(python3 "$here/window_icon.py" "$window" "$work/icon.rgba" 2>&1); then
    note "icon: $(echo "$icon" | tr '\n' ' ')"
  else
    fail "the window's icon: $icon"
  fi
  [ "$(echo "$icon" | head -n 1)" = "64 64" ] || fail "the icon is not 64 x 64: $icon"
  class=$(python3 "$here/window_class.py" "$window" | tr '\n' ' ')
  note "WM_CLASS: $class"
  [ "$class" = "$app_id $app_id " ] || fail "the window's class is not $app_id: $class"
  desktop_class=$(sed -n 's/^StartupWMClass=//p' "$here/../../packaging/$app_id.desktop")
  [ "$desktop_class" = "$app_id" ] ||
    fail "the desktop file's StartupWMClass is $desktop_class, not $app_id"

  sleep 1.5
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key --clearmodifiers space
  sleep 0.5
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended after a key"

  capture "$X" "$Y" "$WIDTH" "$HEIGHT" "$work/full.png"
  expect_display_colours_only "$work/full.png" "the window"
  note "full window: $(describe "$work/full.png")"

  # Two seconds in, the title screen stands still until the first-use question: the window
  # must show exactly what the headless backend shows at that moment.
  printf 'wait 2\nshot %s\n' "$work/headless.png" | "$script_runner" >/dev/null ||
    fail "tolvane-script could not take the headless capture"
  convert "$work/full.png" "$work/window.ppm"
  convert "$work/headless.png" "$work/headless.ppm"
  if comparison=$(python3 "$here/same_picture.py" "$work/window.ppm" "$work/headless.ppm"); then
    note "window against the headless capture: $comparison"
  else
    fail "the window does not show the program's picture: $comparison"
  fi

  # In a wide window the 4:3 picture is 800 x 600 between black bars of 200 pixels.
  xdotool windowsize "$window" 1200 600
  sleep 0.7
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ "$WIDTH" != 1200 ] || [ "$HEIGHT" != 600 ]; then
    fail "window did not take the size 1200 x 600 (it is $WIDTH x $HEIGHT)"
  else
    capture "$X" "$Y" 1200 600 "$work/wide.png"
    convert "$work/wide.png" -crop 200x600+0+0 +repage "$work/left_bar.png"
    convert "$work/wide.png" -crop 200x600+1000+0 +repage "$work/right_bar.png"
    expect_black "$work/left_bar.png" "the left bar"
    expect_black "$work/right_bar.png" "the right bar"
    expect_display_colours_only "$work/wide.png" "the resized window"
    convert "$work/wide.png" -crop 800x600+200+0 +repage "$work/picture.png"
    note "4:3 area of the wide window: $(describe "$work/picture.png")"
    left=
    right=
    if [ -n "$(colours_of "$work/wide.png" | awk '$2 != "#000000"')" ]; then
      read -r left right <<<"$(lit_columns "$work/wide.png")"
    fi
    if [ -n "$left" ]; then
      note "picture columns lit: $left to $right"
      [ "$left" -ge 200 ] && [ "$right" -le 999 ] || fail "picture spills out of its 4:3 area"
    fi
  fi

  # The sound device is pulled all along; the title's horn puts sound into it.
  heard=no
  for _ in $(seq 100); do
    if has_sound "$work/audio.raw"; then
      heard=yes
      break
    fi
    sleep 0.1
  done
  size=$(stat -c %s "$work/audio.raw" 2>/dev/null || echo 0)
  note "sound device output: $size bytes, sound heard: $heard"
  [ "$size" -gt 0 ] || fail "the sound device was never pulled"
  [ "$heard" = yes ] || fail "no tone reached the sound device"

  # What a window manager sends when the user closes the window.
  python3 "$here/close_window.py" "$window" || fail "could not send the close request"
  wait_for_exit 5
  note "closed: exit status $exit_status after $exit_ms ms"
  [ "$exit_status" = 0 ] || fail "closing the window gave exit status $exit_status"
fi

# A signal ends the program as closing the window does, with status 128 + its number. SIGTERM
# comes in the middle of the title's horn, which must fade out rather than stop dead.
for case in "TERM 143" "INT 130" "HUP 129"; do
  read -r signal expected_status <<<"$case"
  echo "SIG$signal in the middle of a run"
  start_program "sig$signal" SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$work/sig$signal.raw"
  window=$(wait_for_window)
  if [ -z "$window" ]; then
    fail "no window for the SIG$signal run"
    continue
  fi
  if [ "$signal" = TERM ]; then
    for _ in $(seq 100); do
      has_sound "$work/sigTERM.raw" && break
      sleep 0.1
    done
    sleep 0.5
  else
    sleep 1
  fi
  kill "-$signal" "$program_pid"
  wait_for_exit 5
  note "exit status $exit_status after $exit_ms ms"
  [ "$exit_status" = "$expected_status" ] ||
    fail "SIG$signal gave exit status $exit_status, not $expected_status"
  if [ "$signal" = TERM ]; then
    if fade=$(python3 "$here/fade_at_end.py" "$work/sigTERM.raw" 48000); then
      note "the horn at the end: $fade"
    else
      fail "the horn at SIGTERM: $fade"
    fi
  fi
done

echo "Full screen with no window manager to answer"
# The program asks the window manager for full screen, as it must on a desktop; with none to
# answer it moves its window over the whole screen itself, and back when full screen ends, and
# shows its picture in the window it really has. The picture is the
# first-use question, whose marker blinks: the headless captures hold both of its states.
printf 'wait 12\nshot %s\nwait 0.1\nshot %s\n' "$work/question.png" "$work/question_blink.png" |
  "$script_runner" >/dev/null || fail "tolvane-script could not take the question's captures"
convert "$work/question.png" "$work/question.ppm"
convert "$work/question_blink.png" "$work/question_blink.ppm"

# watch_full_screen_request enter|leave: starts watching for that request; sets watcher_pid.
watch_full_screen_request() {
  python3 "$here/full_screen_request.py" 15 "$1" >"$work/request.out" &
  watcher_pid=$!
  for _ in $(seq 100); do
    grep -q ready "$work/request.out" 2>/dev/null && break
    sleep 0.05
  done
}

# expect_full_screen_request enter|leave WHAT: the request came after WHAT.
expect_full_screen_request() {
  if wait "$watcher_pid"; then
    note "$2 asked the window manager to $1 full screen"
  else
    fail "$2 did not ask the window manager to $1 full screen"
  fi
}

# press_f11 enter|leave: toggles full screen from the keyboard and checks the request.
press_f11() {
  watch_full_screen_request "$1"
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key --clearmodifiers F11
  expect_full_screen_request "$1" "F11"
}

# expect_picture_fits WHAT WIDTH HEIGHT SECONDS: the X server has the window at WIDTH x HEIGHT,
# and within SECONDS the window shows the question stretched to the 4:3 area of that size. The
# first look comes after the program has had time to show a new frame, so that the picture of
# before the change does not pass for it.
expect_picture_fits() {
  local what=$1 width=$2 height=$3 comparison="" deadline=$(($(now_ms) + $4 * 1000))
  sleep 0.7
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ "$WIDTH" != "$width" ] || [ "$HEIGHT" != "$height" ]; then
    fail "$what: the window is $WIDTH x $HEIGHT, not $width x $height"
    return
  fi
  while :; do
    capture "$X" "$Y" "$WIDTH" "$HEIGHT" "$work/fit.png"
    convert "$work/fit.png" "$work/fit.ppm"
    if comparison=$(python3 "$here/same_picture.py" "$work/fit.ppm" "$work/question.ppm" \
      "$work/question_blink.ppm"); then
      note "$what: $WIDTH x $HEIGHT, $comparison"
      return
    fi
    [ "$(now_ms)" -lt "$deadline" ] || break
    sleep 0.3
  done
  cp "$work/fit.png" "${TMPDIR:-/tmp}/tolvane-window-ACTUAL.png"
  fail "$what: the $WIDTH x $HEIGHT window does not show the picture fitted to it: $comparison" \
    "(screenshot in ${TMPDIR:-/tmp}/tolvane-window-ACTUAL.png)"
}

# expect_window_at WHAT X Y: the X server has the window's top left corner at X, Y of the screen
# (as read by the last expect_picture_fits).
expect_window_at() {
  if [ "$X" != "$2" ] || [ "$Y" != "$3" ]; then
    fail "$1: the window is at $X, $Y, not $2, $3"
  fi
}

watch_full_screen_request enter
start_program full -- --fullscreen --mute
window=$(wait_for_window)
if [ -z "$window" ]; then
  fail "no window with --fullscreen"
  cat "$work/full.err" >&2
  kill "$watcher_pid" 2>/dev/null
else
  expect_full_screen_request enter --fullscreen
  # The whole 1280 x 1024 screen, the 4:3 picture letterboxed in it; out of full screen the
  # window it was opened with again, the usable desktop's two steps of 640 x 480, where it was.
  expect_picture_fits "--fullscreen" 1280 1024 30
  expect_window_at "--fullscreen" 0 0
  press_f11 leave
  expect_picture_fits "F11 out of full screen" 1280 960 5
  windowed_x=$X windowed_y=$Y
  # A window smaller than the screen, and moved: full screen and back leave it as it was.
  xdotool windowsize "$window" 640 480
  xdotool windowmove "$window" 100 50
  expect_picture_fits "resized to 640 x 480" 640 480 5
  windowed_x=$X windowed_y=$Y
  press_f11 enter
  expect_picture_fits "F11 into full screen" 1280 1024 5
  expect_window_at "F11 into full screen" 0 0
  press_f11 leave
  expect_picture_fits "F11 out of full screen again" 640 480 5
  expect_window_at "F11 out of full screen again" "$windowed_x" "$windowed_y"
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key --clearmodifiers alt+Return
  expect_picture_fits "Alt+Enter into full screen" 1280 1024 5
  xdotool key --clearmodifiers alt+Return
  expect_picture_fits "Alt+Enter out of full screen" 640 480 5
  expect_window_at "Alt+Enter out of full screen" "$windowed_x" "$windowed_y"
  [ ! -s "$work/full.err" ] || fail "--fullscreen --mute wrote: $(cat "$work/full.err")"
  python3 "$here/close_window.py" "$window" || fail "could not close the full-screen window"
  wait_for_exit 5
  [ "$exit_status" = 0 ] || fail "closing the full-screen window gave exit status $exit_status"
fi

echo "The window destroyed from outside"
# Not a close request: a client destroys the window, or xdotool kills the program's connection
# to the X server (XKillClient). Either ends the program as closing its window does.
for how in destroyed killed; do
  start_program "$how" -- --mute
  window=$(wait_for_window)
  if [ -z "$window" ]; then
    fail "no window for the $how run"
    continue
  fi
  sleep 1
  if [ "$how" = destroyed ]; then
    python3 "$here/destroy_window.py" "$window" || fail "could not destroy the window"
  else
    xdotool windowkill "$window" || fail "xdotool could not kill the window"
  fi
  wait_for_exit 5
  note "window $how: exit status $exit_status after $exit_ms ms, stderr: $(cat "$work/$how.err")"
  [ "$exit_status" = 0 ] || fail "the window $how gave exit status $exit_status"
  [ ! -s "$work/$how.err" ] || fail "the window $how: the program wrote $(cat "$work/$how.err")"
done

echo "No sound device"
start_program silent SDL_AUDIODRIVER=no-such-driver
window=$(wait_for_window)
if [ -z "$window" ]; then
  fail "no window without a sound device"
else
  kill -TERM "$program_pid"
  wait_for_exit 5
  [ "$exit_status" = 143 ] || fail "silent run ended with status $exit_status"
  note "stderr: $(cat "$work/silent.err")"
  [ "$(wc -l <"$work/silent.err")" = 1 ] || fail "expected one line on stderr without sound"
  grep -q '^tolvane: no sound (.*); running silent$' "$work/silent.err" ||
    fail "the no-sound line reads: $(cat "$work/silent.err")"
fi

echo "No display"
# Each case: its name, whether the program must also say what to do, then its environment. A
# display variable that names no server counts as none; with a display that answers, the failure
# is something else and only the reason is given.
display_cases=(
  "no DISPLAY, x11 asked for|hint|-u DISPLAY SDL_VIDEODRIVER=x11"
  "DISPLAY naming no server|hint|-u SDL_VIDEODRIVER DISPLAY=:9999"
  "WAYLAND_DISPLAY naming no server|hint|-u DISPLAY SDL_VIDEODRIVER=wayland XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=wayland-9"
  "a running X server, wayland asked for|reason|SDL_VIDEODRIVER=wayland XDG_RUNTIME_DIR=$work"
)
for entry in "${display_cases[@]}"; do
  IFS='|' read -r case said settings <<<"$entry"
  read -ra settings <<<"$settings"
  start_program nodisplay "${settings[@]}"
  wait_for_exit 10
  note "$case: exit status $exit_status, stderr: $(cat "$work/nodisplay.err")"
  [ "$exit_status" = 1 ] || fail "$case: exit status $exit_status, not 1"
  head -n 1 "$work/nodisplay.err" | grep -q '^tolvane: cannot open a window: ' ||
    fail "$case: stderr reads: $(cat "$work/nodisplay.err")"
  if [ "$said" = hint ]; then
    [ "$(wc -l <"$work/nodisplay.err")" = 3 ] || fail "$case: expected the line and a hint of two"
    grep -q 'set DISPLAY' "$work/nodisplay.err" || fail "$case: no hint about DISPLAY"
  else
    [ "$(wc -l <"$work/nodisplay.err")" = 1 ] || fail "$case: expected one line on stderr"
  fi
done

echo "Keys as the program reads them"
# Each X key name, then the character codes the program must read for it ("-" for a key
# that toggles full screen and reaches the program not at all).
key_table=(
  "a:97" "shift+a:65" "7:55" "space:32" "exclam:33" "Return:13" "Escape:27" "BackSpace:8"
  "Tab:9" "Up:0 72" "Down:0 80" "Left:0 75" "Right:0 77" "Home:0 71" "End:0 79"
  "Prior:0 73" "Next:0 81" "Insert:0 82" "Delete:0 83" "F1:0 59" "F10:0 68" "F12:0 134"
  "F11:-" "alt+Return:-" "z:122"
)
program_under_test=$program
program=$key_probe
start_program keys SDL_AUDIODRIVER=dummy
program=$program_under_test
window=$(wait_for_window)
if [ -z "$window" ]; then
  fail "no window for the key probe"
  cat "$work/keys.err" >&2
else
  xdotool windowfocus --sync "$window" 2>/dev/null
  expected=()
  for entry in "${key_table[@]}"; do
    # One key at a time, so that the queue of 15 never fills.
    xdotool key --clearmodifiers "${entry%%:*}"
    sleep 0.05
    [ "${entry#*:}" = - ] || expected+=("${entry#*:}")
  done
  sleep 0.3
  python3 "$here/close_window.py" "$window" || fail "could not close the key probe"
  wait_for_exit 5
  mapfile -t got < <(grep -v '^ready$' "$work/keys.out")
  if [ "${got[*]}" != "${expected[*]}" ]; then
    fail "keys read: ${got[*]}; expected: ${expected[*]}"
  else
    note "all ${#expected[@]} keys read as expected; F11 and Alt+Enter not passed on"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
