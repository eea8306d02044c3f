#!/usr/bin/env bash
# Times `qqwing --solve --count-solutions` and `numerella-cli solve` on the same puzzle files
# in the same run, alternating the two, and prints the median wall time of each, the time per
# puzzle and the ratio qqwing / numerella.
#   bench/compare_solvers.sh [RUNS] [FILE...]   (default: 5 runs over the three shared sets)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli="$here/build/bench/tools/cli/numerella-cli"
data="$here/../shared/data"
runs=${1:-5}
shift || true
files=("$@")
[ ${#files[@]} -gt 0 ] || files=("$data/royle17_49158.txt" "$data/magictour_top1465.txt" "$data/forum_hardest_1106.txt")

command -v qqwing >/dev/null || { echo "qqwing is not installed (tools/setup-deps)" >&2; exit 1; }
if [ ! -x "$cli" ]; then
  cmake --preset bench >/dev/null && cmake --build --preset bench --target numerella-cli >/dev/null
fi

now() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

printf '%-26s %8s %12s %12s %12s %12s %8s\n' set puzzles "qqwing s" "numerella s" "qqwing ms/p" "ours us/p" ratio
for f in "${files[@]}"; do
  n=$(grep -c . "$f")
  q=(); o=()
  for ((r = 0; r < runs; r++)); do
    t0=$(now); qqwing --solve --count-solutions --one-line <"$f" >/dev/null; t1=$(now)
    "$cli" solve <"$f" >/dev/null; t2=$(now)
    q+=($((t1 - t0))); o+=($((t2 - t1)))
  done
  qm=$(printf '%s\n' "${q[@]}" | median); om=$(printf '%s\n' "${o[@]}" | median)
  awk -v f="$(basename "$f")" -v n="$n" -v q="$qm" -v o="$om" 'BEGIN {
    printf "%-26s %8d %12.3f %12.3f %12.3f %12.2f %7.1fx\n", f, n, q/1e9, o/1e9, q/1e6/n, o/1e3/n, q/o }'
done
