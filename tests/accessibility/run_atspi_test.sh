#!/usr/bin/env bash
# Runs atspi_test.py against the real game as assistive technology sees it on Linux: a private
# session bus (dbus-run-session), the AT-SPI bus and registry on it, an Xvfb display, and the game
# with Qt's accessibility bridge switched on. Exits 77 (skipped) with a message only when a bus
# cannot be started; any other missing piece is a failure.
#   run_atspi_test.sh GAME_BINARY
set -u
here=$(cd "$(dirname "$0")" && pwd)
game=${1:?usage: run_atspi_test.sh GAME_BINARY}
SKIP=77

if [ -z "${NUMERELLA_ATSPI_INNER:-}" ]; then
  if ! command -v dbus-run-session >/dev/null; then
    echo "SKIP: dbus-run-session is missing (package dbus-bin): no session bus for AT-SPI"; exit $SKIP
  fi
  if ! dbus-run-session -- true 2>/dev/null; then
    echo "SKIP: dbus-run-session cannot start a session bus here"; exit $SKIP
  fi
  NUMERELLA_ATSPI_INNER=1 exec dbus-run-session -- bash "$0" "$@"
fi

# Inside the private session bus.
for tool in Xvfb /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/setup-deps)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "FAIL: python3-pyatspi is missing (tools/setup-deps)"; exit 1; }
launcher=""
for f in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$f" ] && launcher=$f && break
done
[ -n "$launcher" ] || { echo "FAIL: at-spi-bus-launcher is missing (package at-spi2-core)"; exit 1; }

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
read -r -t 10 number <"$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$number"

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
# The accessibility bus registers itself on the session bus.
for _ in $(seq 50); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    bus_up=1; break
  fi
  sleep 0.1
done
if [ -z "${bus_up:-}" ]; then
  echo "SKIP: the AT-SPI bus could not be started:"; cat "$work/bus.log"; exit $SKIP
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
"$game" --data-dir "$work/data" --size 390x844 >"$work/game.log" 2>&1 &
pids+=($!)
/usr/bin/python3 "${NUMERELLA_ATSPI_SCRIPT:-$here/atspi_test.py}"
status=$?
if [ $status -ne 0 ]; then echo "--- the game's output:"; cat "$work/game.log"; fi
exit $status
