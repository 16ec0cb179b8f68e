#!/usr/bin/env bash
# Kalvor of this tree against Kalvor of another revision on the same generated source: wall time
# (runs alternate, so a shared machine's load hits both alike) and callgrind's instruction count.
#   bench/kalvor_against.sh REVISION [LINES]     e.g. bench/kalvor_against.sh main 100000
# BENCH_RUNS=N sets the timed runs of each (median; default 11).
set -euo pipefail
cd "$(dirname "$0")/.."
REV=$1
LINES=${2:-100000}
RUNS=${BENCH_RUNS:-11}
command -v valgrind >/dev/null || { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq valgrind >/dev/null; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DZOVIV_BUILD_GUI=OFF -DZOVIV_BUILD_TESTS=OFF)
mkdir "$work/ref"
git archive "$REV" | tar -x -C "$work/ref"
cmake -S "$work/ref" -B "$work/ref-build" "${flags[@]}" >/dev/null
cmake --build "$work/ref-build" --target kalvor >/dev/null
cmake -S . -B "$work/this-build" "${flags[@]}" >/dev/null
cmake --build "$work/this-build" --target kalvor gen_program >/dev/null

"$work/this-build/bench/gen_program" "$LINES" "$work/ref.pic" "$work/g.asm"
cp "$work/ref.pic" "$work/this.pic"
declare -A times
for ((i = 0; i < RUNS; i++)); do
  for which in ref this; do
    start=$(date +%s%N)
    "$work/$which-build/kalvor/kalvor" --console "$work/$which.pic" >/dev/null
    end=$(date +%s%N)
    times[$which]+="$(( (end - start) / 1000 )) "
  done
done
median() { tr ' ' '\n' <<< "$1" | grep . | sort -n | awk '{a[NR]=$1} END {printf "%.4f", a[int((NR+1)/2)] / 1e6}'; }
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.$1" "$work/$1-build/kalvor/kalvor" --console \
    "$work/$1.pic" 2>&1 | awk '/Collected/ {print $NF}'
}
ri=$(instructions ref)
ti=$(instructions this)
echo "| Kalvor | s (median of $RUNS) | instructions |"
echo "|---|---:|---:|"
echo "| $REV | $(median "${times[ref]}") | $ri |"
echo "| this tree | $(median "${times[this]}") | $ti |"
awk -v r="$ri" -v t="$ti" 'BEGIN { printf "\nInstructions: %+.3f%%\n", (t - r) * 100 / r }'
