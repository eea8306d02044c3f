#!/usr/bin/env bash
# Records the engine's outputs as numerella-cli prints them, or checks them against a record:
# grade, solve and hint over the three shared puzzle sets, generate over 1,000 seeds (and the
# same seeds at a chosen level), daily over 100 days. A change to the solver's internals must
# leave every byte as it was.
#   bench/check_outputs.sh record DIR    write the outputs of the current build into DIR
#   bench/check_outputs.sh compare DIR   write them again and compare byte for byte with DIR
#   CLI=PATH picks the numerella-cli to run (default: the bench preset's).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${CLI:-$here/build/bench/tools/cli/numerella-cli}
data="$here/../shared/data"
action=${1:-}
dir=${2:-}
case "$action" in record | compare) ;; *) echo "usage: $0 record|compare DIR" >&2; exit 2 ;; esac
[ -n "$dir" ] || { echo "usage: $0 record|compare DIR" >&2; exit 2; }
[ -x "$cli" ] || { echo "no numerella-cli at $cli (build the bench preset, or set CLI)" >&2; exit 1; }

out=$dir
if [ "$action" = compare ]; then
  [ -d "$dir" ] || { echo "no record in $dir" >&2; exit 1; }
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out"

sets=(royle17_49158 magictour_top1465 forum_hardest_1106)
for set in "${sets[@]}"; do
  for command in grade solve hint; do
    "$cli" "$command" <"$data/$set.txt" >"$out/$command-$set.txt"
  done
done
for ((seed = 0; seed < 1000; seed++)); do
  "$cli" generate --seed "$seed"
  "$cli" generate --start-seed "$seed" --level $((seed % 5 + 1))
done >"$out/generate.txt"
for ((day = 20400; day < 20500; day++)); do "$cli" daily --day "$day"; done >"$out/daily.txt"

if [ "$action" = record ]; then
  (cd "$out" && sha256sum -- *.txt)
  exit 0
fi
status=0
for file in "$dir"/*.txt; do
  name=$(basename "$file")
  if cmp -s "$file" "$out/$name"; then
    echo "same: $name ($(wc -l <"$file") lines)"
  else
    echo "DIFFERENT: $name" >&2
    cmp "$file" "$out/$name" >&2 || true
    status=1
  fi
done
exit $status
