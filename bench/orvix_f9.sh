#!/usr/bin/env bash
# Orvix's F9 (save the tab, both passes, outputs) against Kalvor's run of the same generated
# source, in a Release build. Prints a Markdown table; the goal is Orvix at most 1.5 times Kalvor.
#   bench/orvix_f9.sh [LINES]      default: 100000
# BENCH_RUNS=N sets the runs per measurement (median; default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
LINES=${1:-100000}
RUNS=${BENCH_RUNS:-5}

scripts/setup.sh build-release-gui -DCMAKE_BUILD_TYPE=Release -DZOVIV_BUILD_TESTS=OFF >/dev/null
cmake --build build-release-gui --target gen_program orvix_f9_bench kalvor >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build-release-gui/bench/gen_program "$LINES" "$work/p.pic" "$work/g.asm"
kalvor_times=()
for ((i = 0; i < RUNS; i++)); do
  start=$(date +%s%N)
  build-release-gui/kalvor/kalvor --console "$work/p.pic" >/dev/null
  end=$(date +%s%N)
  kalvor_times+=("$(( (end - start) / 1000 ))")
done
kt=$(printf '%s\n' "${kalvor_times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.4f", a[int((NR+1)/2)] / 1e6}')
read -r ot status < <(QT_QPA_PLATFORM=offscreen build-release-gui/bench/orvix_f9_bench "$work/p.pic" "$RUNS")

echo "| lines | Kalvor s | Orvix F9 s | Orvix/Kalvor |"
echo "|---:|---:|---:|---:|"
awk -v n="$LINES" -v kt="$kt" -v ot="$ot" 'BEGIN { printf "| %d | %.3f | %.3f | %.2f |\n", n, kt, ot, (kt > 0 ? ot / kt : 0) }'
echo
echo "Orvix: $status"
