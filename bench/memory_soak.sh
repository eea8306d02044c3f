#!/usr/bin/env bash
# Resident memory over 1,000 scene changes (main menu <-> puzzle screen) and over 1,000 puzzles
# played through the model (memory_soak scenes / puzzles, RSS sampled every 100 iterations):
# the median over RUNS runs of the first and last sample and of the slope after warm-up. Then,
# when ASAN_BUILD names a build folder made with the sanitizers (the asan preset's flags, with
# the benchmarks on), one run of each under LeakSanitizer with the project's suppressions;
# a leak fails the run. Runs of one workload go side by side.
#   bench/memory_soak.sh [RUNS=5] [ITERATIONS=1000]    BUILD=DIR, ASAN_BUILD=DIR
set -euo pipefail
source "$(dirname "$0")/bench_lib.sh"
runs=${1:-5}
iterations=${2:-1000}
need_targets memory_soak
soak="$build/bench/memory_soak"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software

field() { sed -n "s/^resident first \([0-9]*\) KiB, last \([0-9]*\) KiB, slope after warm-up \([-0-9.]*\) KiB.*/\\$1/p" "$2"; }

for workload in scenes puzzles; do
  logs=()
  for ((i = 0; i < runs; i++)); do
    log=$(mktemp)
    logs+=("$log")
    "$soak" "$workload" "$iterations" 100 >"$log" 2>/dev/null &
  done
  wait
  for n in 1 2 3; do
    values=()
    for log in "${logs[@]}"; do values+=("$(field "$n" "$log")"); done
    case $n in 1) what="first sample" ;; 2) what="last sample" ;; 3) what="slope (KiB per 100)" ;; esac
    echo "$workload: $what: ${values[*]}; median $(printf '%s\n' "${values[@]}" | median)"
  done
  rm -f "${logs[@]}"
done

if [ -n "${ASAN_BUILD:-}" ]; then
  case "$ASAN_BUILD" in /*) asan="$ASAN_BUILD" ;; *) asan="$here/$ASAN_BUILD" ;; esac
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
  for workload in scenes puzzles; do
    if "$asan/bench/memory_soak" "$workload" "$iterations" 100 >/dev/null 2>"$asan/memory_soak_$workload.log"; then
      echo "$workload under the sanitizers: no leak reported"
    else
      echo "$workload under the sanitizers: FAILED (see $asan/memory_soak_$workload.log)"
    fi
  done
fi
