#!/usr/bin/env bash
# Cold start of the game to the first frame of the main menu: runs `numerella --startup-time`
# RUNS times, each with a fresh data folder (a first start), offscreen with software drawing and,
# when Xvfb is installed, in an X window under Xvfb with the renderer the game chooses there;
# prints each run and the median. The time is the game's own report: from the process's start
# (as the kernel records it) to the first frame of the main menu drawn.
#   bench/startup.sh [RUNS=9]        BUILD=DIR chooses the build folder
set -euo pipefail
source "$(dirname "$0")/bench_lib.sh"
runs=${1:-9}
need_targets numerella
game="$build/src/app/numerella"

# Prints the milliseconds of one start; $@ is the command line before the game's.
one_start() {
  local data
  data=$(mktemp -d)
  "$@" "$game" --data-dir "$data" --startup-time 2>/dev/null | sed -n 's/^startup: first frame drawn \([0-9.]*\) ms.*/\1/p'
  rm -rf "$data"
}

measure() {
  local name=$1
  shift
  repeat_runs "$name" ms one_start "$@"
  echo "$name: median $med ms (bar: 500 ms)"
}

measure "offscreen, software" env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
if start_xvfb; then
  measure "Xvfb" env -u QT_QPA_PLATFORM -u QT_QUICK_BACKEND DISPLAY="$xdisplay"
else
  echo "Xvfb: not installed, skipped"
fi
