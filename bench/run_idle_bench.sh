#!/usr/bin/env bash
# The real program's start-up time and the CPU it uses while it waits for a key, in Xvfb.
# Usage: run_idle_bench.sh PATH_TO_TOLVANE PATH_TO_TOLVANE_BENCH_IDLE
# Needs Xvfb, xdotool and xwd. The goal for the waits is under 1 % of one core.
set -u

program=${1:?usage: run_idle_bench.sh TOLVANE TOLVANE_BENCH_IDLE}
bench=${2:?usage: run_idle_bench.sh TOLVANE TOLVANE_BENCH_IDLE}
settle_s=${TOLVANE_BENCH_SETTLE_S:-15}
measure_s=${TOLVANE_BENCH_MEASURE_S:-10}

for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed" >&2; exit 1; }
done

source "$(dirname "$0")/../scripts/xvfb.sh"
now_ms() { date +%s%3N; }

stop_program() {
  kill -TERM "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
}

echo "== SDL backend in this process (sound: dummy device)"
SDL_AUDIODRIVER=dummy "$bench" first-frame

# The bottom rows of the window hold something other than black once the first picture shows.
window_lit() {
  xwd -id "$1" -silent 2>/dev/null | tail -c 200000 | tr -d '\000' | head -c 1 | wc -c
}

echo "== The program: start to its first picture (screenshots polled)"
for run in 1 2 3; do
  started=$(now_ms)
  SDL_AUDIODRIVER=dummy "$program" 2>/dev/null &
  program_pid=$!
  window=
  mapped_ms=
  shown_ms=
  while [ $(($(now_ms) - started)) -lt 20000 ]; do
    if [ -z "$window" ]; then
      window=$(xdotool search --onlyvisible --name '^Tolvane$' 2>/dev/null | head -n 1)
      [ -n "$window" ] && mapped_ms=$(($(now_ms) - started))
    elif [ "$(window_lit "$window")" -gt 0 ]; then
      shown_ms=$(($(now_ms) - started))
      break
    fi
    sleep 0.005
  done
  echo "run $run: window shown after ${mapped_ms:-?} ms, first picture after ${shown_ms:-(none within 20 s)} ms"
  stop_program
done

# measure_wait LABEL [VAR=VALUE ...]: CPU share at the first-use question and at the main menu.
measure_wait() {
  local label=$1
  shift
  env "$@" "$program" 2>/dev/null &
  program_pid=$!
  sleep "$settle_s"
  echo "$label, waiting at the first screen that asks for a key:"
  "$bench" cpu "$program_pid" "$measure_s"
  local window
  window=$(xdotool search --onlyvisible --name '^Tolvane$' 2>/dev/null | head -n 1)
  if [ -n "$window" ]; then
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key --clearmodifiers y
    sleep 2
    echo "$label, after the key y (the main menu, once the shell has it):"
    "$bench" cpu "$program_pid" "$measure_s"
  fi
  stop_program
}

echo "== The program waiting for a key (goal: under 1 % of one core)"
measure_wait "no sound device" SDL_AUDIODRIVER=none
measure_wait "dummy sound device" SDL_AUDIODRIVER=dummy

# type_keys WINDOW KEYS...: each key in turn, slower than the prompt's blink takes them.
type_keys() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" 2>/dev/null
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.5
  done
  sleep 2
}

# measure_look LABEL [VAR=VALUE ...]: CPU share while Look waits for a key, plain and with the
# purse-seine lights flashing.
measure_look() {
  local label=$1
  shift
  env "$@" "$program" 2>/dev/null &
  program_pid=$!
  sleep "$settle_s"
  local window
  window=$(xdotool search --onlyvisible --name '^Tolvane$' 2>/dev/null | head -n 1)
  if [ -z "$window" ]; then
    echo "$label: no window"
    stop_program
    return
  fi
  type_keys "$window" y 0 y a
  echo "$label, Look waiting at the power-driven vessel's option menu:"
  "$bench" cpu "$program_pid" "$measure_s"
  type_keys "$window" s c j
  echo "$label, Look waiting with the purse-seine lights flashing:"
  "$bench" cpu "$program_pid" "$measure_s"
  stop_program
}

echo "== Look waiting for a key (goal: under 1 % of one core)"
measure_look "no sound device" SDL_AUDIODRIVER=none
measure_look "dummy sound device" SDL_AUDIODRIVER=dummy
