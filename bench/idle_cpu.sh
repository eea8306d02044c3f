#!/usr/bin/env bash
# Processor time of an idle game, as a share of one core (utime + stime from /proc over SECONDS
# after SETTLE seconds of start-up), median of RUNS runs each:
#   main menu        the numerella program, measured from outside through /proc/PID/stat;
#   paused puzzle    game_session paused (the game on its own frame timer, the pause button
#                    pressed on a new Medium puzzle), measured from inside through /proc/self;
#   running puzzle   the numerella program with --start-puzzle Plain:Medium, its clock ticking
#                    each second (for comparison; it has no bar).
# Offscreen with software drawing, and under Xvfb when it is installed. Bar: under 1 %.
#   bench/idle_cpu.sh [RUNS=5] [SECONDS=12] [SETTLE=3]      BUILD=DIR chooses the build folder
set -euo pipefail
source "$(dirname "$0")/bench_lib.sh"
runs=${1:-5}
seconds=${2:-12}
settle=${3:-3}
need_targets numerella game_session
game="$build/src/app/numerella"
session="$build/bench/game_session"
ticks_per_second=$(getconf CLK_TCK)

# Percent of one core used by the numerella program run with "$@" after the settling time.
outside() {
  local data pid before after
  data=$(mktemp -d)
  "$game" --data-dir "$data" "$@" >/dev/null 2>&1 &
  pid=$!
  sleep "$settle"
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$data"
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.2f\n", 100 * t / hz / s }'
}

inside() {
  "$session" "$1" "$seconds" "$settle" 2>/dev/null | sed -n 's/^[a-z]*: \([0-9.]*\) % of one core.*/\1/p'
}

measure() {
  local name=$1
  shift
  repeat_runs "$name" % "$@"
  echo "$name: median $med % of one core"
}

platform() {
  measure "$1, main menu" outside
  measure "$1, paused puzzle" inside paused
  measure "$1, running puzzle" outside --start-puzzle Plain:Medium
}

QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software platform "offscreen, software"
if start_xvfb; then
  (unset QT_QPA_PLATFORM QT_QUICK_BACKEND; export QT_QPA_PLATFORM=xcb DISPLAY="$xdisplay"; platform "Xvfb")
else
  echo "Xvfb: not installed, skipped"
fi
