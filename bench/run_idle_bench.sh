#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's start-up time, memory and the CPU it uses while it waits for a key, in
# Xvfb, beside a minimal SDL2 window that blinks one rectangle (tolvane_reference_window): each
# figure is also given as a ratio to the reference's in the same run, which holds on a noisy
# machine.
# Usage: run_idle_bench.sh TOLVANE TOLVANE_BENCH_IDLE REFERENCE [OTHER_TOLVANE]
# OTHER_TOLVANE, when given, is measured the same way (an older build, for before and after).
# Needs Xvfb, xdotool and xwd.
set -u

program=${1:?usage: run_idle_bench.sh TOLVANE TOLVANE_BENCH_IDLE REFERENCE [OTHER_TOLVANE]}
bench=${2:?usage: run_idle_bench.sh TOLVANE TOLVANE_BENCH_IDLE REFERENCE [OTHER_TOLVANE]}
reference=${3:?usage: run_idle_bench.sh TOLVANE TOLVANE_BENCH_IDLE REFERENCE [OTHER_TOLVANE]}
other=${4:-}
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

# The window of a title, once it is shown.
window_named() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# The bottom rows of the window hold something other than black once the first picture shows.
window_lit() {
  xwd -id "$1" -silent 2>/dev/null | tail -c 200000 | tr -d '\000' | head -c 1 | wc -c
}

# Results are kept as "KEY VALUE" lines, for the ratios at the end.
results="$work/results"
: >"$results"
record() { echo "$1 $2" >>"$results"; }
value_of() { awk -v key="$1" '$1 == key { print $2; exit }' "$results"; }

echo "== SDL backend in this process (sound: dummy device)"
SDL_AUDIODRIVER=dummy "$bench" first-frame

# first_picture NAME TITLE COMMAND...: start to the window shown and to its first picture.
first_picture() {
  local name=$1 title=$2
  shift 2
  local run started window mapped_ms shown_ms
  for run in 1 2 3 4 5; do
    started=$(now_ms)
    SDL_AUDIODRIVER=dummy "$@" 2>/dev/null &
    program_pid=$!
    window= mapped_ms= shown_ms=
    while [ $(($(now_ms) - started)) -lt 20000 ]; do
      if [ -z "$window" ]; then
        window=$(window_named "$title")
        [ -n "$window" ] && mapped_ms=$(($(now_ms) - started))
      elif [ "$(window_lit "$window")" -gt 0 ]; then
        shown_ms=$(($(now_ms) - started))
        break
      fi
      sleep 0.005
    done
    echo "$name run $run: window shown after ${mapped_ms:-?} ms, first picture after ${shown_ms:-(none)} ms"
    [ -n "$shown_ms" ] && record "$name.first_picture.$run" "$shown_ms"
    stop_program
  done
}

# measure NAME.STATE: CPU share, wake-ups (context switches of every thread) and resident memory
# of the running program over the measuring time.
measure() {
  local line
  line=$("$bench" wait "$program_pid" "$measure_s")
  echo "$1: $line"
  record "$1.cpu" "$(echo "$line" | sed -n 's/.*run time [0-9.]* s: \([0-9.]*\) %.*/\1/p')"
  record "$1.wakeups" "$(echo "$line" | sed -n 's/.*, \([0-9.]*\) wake-ups a second.*/\1/p')"
  record "$1.rss" "$(echo "$line" | sed -n 's/.*RSS \([0-9.]*\) MB.*/\1/p')"
}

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

# start SOUND COMMAND...: the program running with that SDL sound driver, left to settle.
start() {
  local sound=$1
  shift
  SDL_AUDIODRIVER=$sound "$@" 2>/dev/null &
  program_pid=$!
  sleep "$settle_s"
}

measure_reference() {
  local sound
  for sound in none dummy; do
    start "$sound" "$reference"
    measure "reference.$sound"
    stop_program
  done
}

# measure_program NAME PATH: every wait, with no sound device and with SDL's dummy one.
measure_program() {
  local name=$1 path=$2 sound window
  for sound in none dummy; do
    start "$sound" "$path"
    window=$(window_named Tolvane)
    measure "$name.$sound.first_use"
    type_keys "$window" y
    measure "$name.$sound.main_menu"
    # A level one quiz; two answers end the first question's type page or its aspect, and a
    # quiz pause (space or Q) follows; other letters are ignored there.
    type_keys "$window" 1 y a a a a a a
    measure "$name.$sound.quiz_pause"
    stop_program

    start "$sound" "$path"
    window=$(window_named Tolvane)
    type_keys "$window" y 0 y a
    measure "$name.$sound.look"
    type_keys "$window" s c j
    measure "$name.$sound.look_flashing"
    stop_program
  done
}

echo "== A tone's start: strokes through the real backend into SDL's disk audio output"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/onset.raw" "$bench" onset "$work/onset.raw"

echo "== Start to the first picture (screenshots polled, dummy sound device)"
first_picture reference "Tolvane reference" "$reference"
first_picture program Tolvane "$program"
[ -n "$other" ] && first_picture other Tolvane "$other"

echo "== Waiting for a key (run time of every thread, wake-ups a second, resident memory)"
measure_reference
measure_program program "$program"
[ -n "$other" ] && measure_program other "$other"

# The ratios, each to the reference with the same sound device.
median_of() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b != "" && b > 0) printf "%.1f", a / b; else printf "?" }'; }

echo "== Ratios to the reference"
ref_first=$(grep '^reference.first_picture' "$results" | awk '{ print $2 }' | median_of)
for name in program other; do
  [ "$name" = other ] && [ -z "$other" ] && continue
  first=$(grep "^$name.first_picture" "$results" | awk '{ print $2 }' | median_of)
  echo "$name: first picture (median) ${first:-?} ms, reference ${ref_first:-?} ms: $(ratio "$first" "$ref_first") x"
  for sound in none dummy; do
    ref_cpu=$(value_of "reference.$sound.cpu")
    ref_wake=$(value_of "reference.$sound.wakeups")
    ref_rss=$(value_of "reference.$sound.rss")
    for state in first_use main_menu quiz_pause look look_flashing; do
      key="$name.$sound.$state"
      echo "$key: CPU $(value_of "$key.cpu") % ($(ratio "$(value_of "$key.cpu")" "$ref_cpu") x of $ref_cpu %)," \
        "wake-ups $(value_of "$key.wakeups")/s ($(ratio "$(value_of "$key.wakeups")" "$ref_wake") x of $ref_wake)," \
        "RSS $(value_of "$key.rss") MB ($(ratio "$(value_of "$key.rss")" "$ref_rss") x of $ref_rss MB)"
    done
  done
done
