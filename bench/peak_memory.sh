#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the game over a scripted session, game_session session: the
# main menu, a new Medium puzzle with a few entries, the settings panel over it, back to the
# menu and the settings panel there. Median of RUNS runs, offscreen with software drawing and,
# when Xvfb is installed, under Xvfb with the renderer the game chooses there. Bar: 150 MB.
#   bench/peak_memory.sh [RUNS=5]      BUILD=DIR chooses the build folder
set -euo pipefail
source "$(dirname "$0")/bench_lib.sh"
runs=${1:-5}
need_targets game_session
session="$build/bench/game_session"

one_peak() { "$session" session 2>/dev/null | sed -n 's/^peak resident \([0-9]*\) KiB.*/\1/p'; }

measure() {
  local name=$1
  repeat_runs "$name" KiB one_peak
  echo "$name: median peak $med KiB ($(awk -v k="$med" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }') MB; bar: 150 MB)"
}

QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software measure "offscreen, software"
if start_xvfb; then
  (unset QT_QUICK_BACKEND; export QT_QPA_PLATFORM=xcb DISPLAY="$xdisplay"; measure "Xvfb")
else
  echo "Xvfb: not installed, skipped"
fi
