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

measure() {
  local name=$1
  local values=()
  for ((i = 0; i < runs; i++)); do
    values+=("$("$session" session 2>/dev/null | sed -n 's/^peak resident \([0-9]*\) KiB.*/\1/p')")
  done
  echo "$name: ${values[*]} KiB"
  local kib
  kib=$(printf '%s\n' "${values[@]}" | median)
  echo "$name: median peak $kib KiB ($(awk -v k="$kib" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }') MB; bar: 150 MB)"
}

QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software measure "offscreen, software"
if start_xvfb; then
  (unset QT_QUICK_BACKEND; export QT_QPA_PLATFORM=xcb DISPLAY="$xdisplay"; measure "Xvfb")
else
  echo "Xvfb: not installed, skipped"
fi
