#!/usr/bin/env bash
# Cold start of the game to the first frame of the main menu: runs `numerella --startup-time`
# RUNS times, each with a fresh data folder (a first start), offscreen with software drawing and,
# when Xvfb is installed, in an X window under Xvfb with the renderer the game chooses there;
# prints each run and the median. The time is the game's own report: from the process's start
# (as the kernel records it) to the first frame of the main menu drawn. Beside each start of the
# game, alternating with it, one of the floor program (bench/startup_floor: a window with one
# Text, built from a compiled QML module and started and timed the same way), and the game's
# median over the floor's (bar: 2.0).
#   bench/startup.sh [RUNS=9]        BUILD=DIR chooses the build folder
set -euo pipefail
source "$(dirname "$0")/bench_lib.sh"
runs=${1:-9}
need_targets numerella startup_floor
game="$build/src/app/numerella"
floor="$build/bench/startup_floor"

# Prints the milliseconds of one start; $@ is the command line before the game's.
one_start() {
  local data
  data=$(mktemp -d)
  "$@" "$game" --data-dir "$data" --startup-time 2>/dev/null | sed -n 's/^startup: first frame drawn \([0-9.]*\) ms.*/\1/p'
  rm -rf "$data"
}

# Prints the milliseconds of one start of the floor program.
floor_start() {
  "$@" "$floor" 2>/dev/null | sed -n 's/^startup: first frame drawn \([0-9.]*\) ms.*/\1/p'
}

measure() {
  local name=$1
  shift
  local game_ms=() floor_ms=()
  for ((i = 0; i < runs; i++)); do
    game_ms+=("$(one_start "$@")")
    floor_ms+=("$(floor_start "$@")")
  done
  echo "$name, game: ${game_ms[*]} ms"
  echo "$name, floor: ${floor_ms[*]} ms"
  local game_med floor_med
  game_med=$(printf '%s\n' "${game_ms[@]}" | median)
  floor_med=$(printf '%s\n' "${floor_ms[@]}" | median)
  echo "$name: median $game_med ms (bar: 500 ms), floor $floor_med ms, game/floor" \
    "$(awk -v g="$game_med" -v f="$floor_med" 'BEGIN { printf "%.2f", g / f }') (bar: 2.0)"
}

measure "offscreen, software" env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
if start_xvfb; then
  measure "Xvfb" env -u QT_QPA_PLATFORM -u QT_QUICK_BACKEND DISPLAY="$xdisplay"
else
  echo "Xvfb: not installed, skipped"
fi
