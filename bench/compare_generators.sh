#!/usr/bin/env bash
# Generates the same number of puzzles with `qqwing --generate N --difficulty D` for each of its
# difficulties and with `numerella-cli generate --level L --count N` for each of our levels, in
# the same run, and prints the median wall times (over RUNS runs) and their ratios.
#   bench/compare_generators.sh [COUNT] [RUNS]      (default: 200 puzzles, 3 runs)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli="$here/build/bench/tools/cli/numerella-cli"
count=${1:-200}
runs=${2:-3}
command -v qqwing >/dev/null || { echo "qqwing is not installed (tools/setup-deps)" >&2; exit 1; }
if [ ! -x "$cli" ]; then
  cmake --preset bench >/dev/null && cmake --build --preset bench --target numerella-cli >/dev/null
fi

now() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
time_median() {
  local t=()
  for ((r = 0; r < runs; r++)); do
    local t0; t0=$(now); "$@" >/dev/null; t+=($(( $(now) - t0 )))
  done
  printf '%s\n' "${t[@]}" | median
}

declare -A q
for d in simple easy intermediate expert; do
  q[$d]=$(time_median qqwing --generate "$count" --difficulty "$d" --one-line)
done
printf '%-9s %10s   %-13s %10s %9s\n' "our level" "ours ms/p" "qqwing" "qqwing ms/p" "ratio"
pair=(Simple:simple Easy:easy Medium:intermediate Hard:expert Master:expert)
for p in "${pair[@]}"; do
  ours=${p%%:*}; theirs=${p##*:}
  o=$(time_median "$cli" generate --level "$ours" --count "$count")
  awk -v l="$ours" -v d="$theirs" -v o="$o" -v q="${q[$theirs]}" -v n="$count" 'BEGIN {
    printf "%-9s %10.2f   %-13s %10.2f %8.2fx\n", l, o/1e6/n, d, q/1e6/n, o/q }'
done
echo "(ratio = our time / qqwing's time for the same number of puzzles)"
