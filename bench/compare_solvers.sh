#!/usr/bin/env bash
# Times `numerella-cli solve` (first solution, solutions counted up to two), qqwing
# (`--solve --count-solutions`) and, when its sources are there, tdoku (a uniqueness check,
# limit 2) on the same puzzle files in the same run, alternating the programs, and prints the
# median wall time of each whole process, the time per puzzle and our speed over each peer's
# (above 1: we are faster).
#   bench/compare_solvers.sh [RUNS] [FILE...]   (default: 5 runs over the three shared sets)
#   TDOKU=DIR   tdoku's solver files (default ../shared/peers/tdoku; skipped when absent)
#   CLI=PATH    the numerella-cli to time (default: the bench preset's)
#   BASE=PATH   another numerella-cli (an older build) timed in the same rounds, with its ratios
# tdoku is built here, into the build folder, with a small driver of ours
# (bench/tdoku_driver.cpp) for this comparison only: nothing of the game links it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${CLI:-$here/build/bench/tools/cli/numerella-cli}
base=${BASE:-}
data="$here/../shared/data"
tdoku_src=${TDOKU:-$here/../shared/peers/tdoku}
runs=${1:-5}
shift || true
files=("$@")
[ ${#files[@]} -gt 0 ] || files=("$data/royle17_49158.txt" "$data/magictour_top1465.txt" "$data/forum_hardest_1106.txt")

command -v qqwing >/dev/null || { echo "qqwing is not installed (tools/setup-deps)" >&2; exit 1; }
if [ ! -x "$cli" ]; then
  (cd "$here" && cmake --preset bench >/dev/null && cmake --build --preset bench --target numerella-cli >/dev/null)
fi

tdoku=""
if [ -f "$tdoku_src/src/solver_dpll_triad_simd.cc" ]; then
  tdoku="$here/build/bench/peers/tdoku_driver"
  if [ ! -x "$tdoku" ] || [ "$here/bench/tdoku_driver.cpp" -nt "$tdoku" ]; then
    mkdir -p "$(dirname "$tdoku")"
    "${CXX:-g++}" -O3 -march=native -std=c++17 -I "$tdoku_src/include" \
      "$tdoku_src/src/solver_dpll_triad_simd.cc" "$tdoku_src/src/util.cc" "$here/bench/tdoku_driver.cpp" -o "$tdoku"
  fi
else
  echo "tdoku: no sources in $tdoku_src, skipped" >&2
fi

now() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

printf '%-26s %8s %11s %11s %11s %10s %10s %10s %9s %9s\n' set puzzles "ours s" "qqwing s" "tdoku s" \
  "ours us/p" "qqwing us/p" "tdoku us/p" "/qqwing" "/tdoku"
for f in "${files[@]}"; do
  n=$(grep -c . "$f")
  o=(); q=(); t=(); b=()
  for ((r = 0; r < runs; r++)); do
    t0=$(now); "$cli" solve <"$f" >/dev/null; t1=$(now)
    qqwing --solve --count-solutions --one-line <"$f" >/dev/null; t2=$(now)
    o+=($((t1 - t0))); q+=($((t2 - t1)))
    if [ -n "$tdoku" ]; then "$tdoku" <"$f" >/dev/null; t+=($(($(now) - t2))); fi
    if [ -n "$base" ]; then t3=$(now); "$base" solve <"$f" >/dev/null; b+=($(($(now) - t3))); fi
  done
  om=$(printf '%s\n' "${o[@]}" | median); qm=$(printf '%s\n' "${q[@]}" | median)
  tm=0
  [ -z "$tdoku" ] || tm=$(printf '%s\n' "${t[@]}" | median)
  awk -v f="$(basename "$f")" -v n="$n" -v o="$om" -v q="$qm" -v t="$tm" 'BEGIN {
    if (t > 0) printf "%-26s %8d %11.3f %11.3f %11.3f %10.2f %10.2f %10.2f %8.2fx %8.2fx\n",
                      f, n, o/1e9, q/1e9, t/1e9, o/1e3/n, q/1e3/n, t/1e3/n, q/o, t/o
    else printf "%-26s %8d %11.3f %11.3f %11s %10.2f %10.2f %10s %8.2fx %9s\n",
                f, n, o/1e9, q/1e9, "-", o/1e3/n, q/1e3/n, "-", q/o, "-" }'
  if [ -n "$base" ]; then
    bm=$(printf '%s\n' "${b[@]}" | median)
    awk -v f="base: $(basename "$f")" -v n="$n" -v o="$bm" -v q="$qm" -v t="$tm" -v us="$om" 'BEGIN {
      printf "%-26s %8d %11.3f %11s %11s %10.2f %10s %10s %8.2fx %8s  base/ours %.2fx\n",
             f, n, o/1e9, "", "", o/1e3/n, "", "", q/o, (t > 0) ? sprintf("%.2fx", t/o) : "-", o/us }'
  fi
done
