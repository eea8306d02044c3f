# Shared by the measurement scripts (sourced, not run): where the programs are, how to build
# them, the median of a column of numbers and whether Xvfb can serve.
#   BUILD=DIR   the build folder to use (default build/bench, the bench preset's, built on demand)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$here/build/bench}
case "$build" in /*) ;; *) build="$here/$build" ;; esac

# Builds the targets named when the build folder is the bench preset's and they are missing.
need_targets() {
  local missing=()
  for target in "$@"; do
    local path
    case "$target" in
      numerella) path="$build/src/app/numerella" ;;
      *) path="$build/bench/$target" ;;
    esac
    [ -x "$path" ] || missing+=("$target")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$build" != "$here/build/bench" ]; then
    echo "missing in $build: ${missing[*]} (build them there, or leave BUILD unset)" >&2
    exit 1
  fi
  (cd "$here" && cmake --preset bench >/dev/null && cmake --build --preset bench --target "${missing[@]}" >/dev/null)
}

# Runs COMMAND `runs` times, each run printing one number; prints the numbers after NAME and
# leaves their median in `med`.
#   repeat_runs NAME UNIT COMMAND...
repeat_runs() {
  local name=$1 unit=$2
  shift 2
  local values=()
  for ((i = 0; i < runs; i++)); do values+=("$("$@")"); done
  echo "$name: ${values[*]} $unit"
  med=$(printf '%s\n' "${values[@]}" | median)
}

# The median of the numbers on standard input, one a line.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Starts one Xvfb server for the rest of the script and sets xdisplay to its display (":N");
# false when Xvfb is not installed.
start_xvfb() {
  command -v Xvfb >/dev/null || return 1
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  xvfb_pid=$!
  read -r number <"$fifo"
  rm -f "$fifo"
  xdisplay=":$number"
  trap 'kill $xvfb_pid 2>/dev/null' EXIT
}

# utime + stime of process $1 in clock ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# A private runtime folder, as Qt wants one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
