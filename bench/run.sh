#!/usr/bin/env bash
# Kalvor against gpasm (gputils) and against the floor (read + tokenize twice), on generated
# mid-range programs of 10k, 100k and 1M lines. Prints a Markdown table.
#   bench/run.sh [SIZES...]        default: 10000 100000 1000000
# BENCH_RUNS=N sets the runs per measurement (median; default 5, 3 at 1M, gpasm once at 1M).
set -euo pipefail
cd "$(dirname "$0")/.."
SIZES=("${@:-10000 100000 1000000}")
read -r -a SIZES <<< "${SIZES[*]}"

need=()
for p in gputils time libbenchmark-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

scripts/setup.sh build-release -DCMAKE_BUILD_TYPE=Release -DZOVIV_BUILD_GUI=OFF -DZOVIV_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --target gen_program floor symbols_bench >/dev/null
KALVOR=build-release/kalvor/kalvor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure RUNS CMD... -> "median_seconds peak_kib"; a failing command stops the benchmark.
measure() {
  local runs=$1; shift
  local times=() peak=0 start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    if ! /usr/bin/time -f "%M" -o "$work/t" "$@" >"$work/out" 2>&1; then
      echo "failed: $*" >&2; tail -5 "$work/out" >&2; exit 1
    fi
    end=$(date +%s%N)
    times+=("$(( (end - start) / 1000 ))")
    m=$(tail -1 "$work/t")
    ((m > peak)) && peak=$m
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v p="$peak" '{a[NR]=$1} END {printf "%.4f %s\n", a[int((NR+1)/2)] / 1e6, p}'
}

echo "| lines | Kalvor s | Kalvor MiB | gpasm s | gpasm MiB | gpasm/Kalvor | floor s | Kalvor/floor |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|"
for n in "${SIZES[@]}"; do
  build-release/bench/gen_program "$n" "$work/p$n.pic" "$work/g$n.asm"
  runs=${BENCH_RUNS:-5}; gruns=$runs
  if ((n >= 1000000)); then runs=${BENCH_RUNS:-3}; gruns=1; fi
  read -r kt km < <(measure "$runs" "$KALVOR" --console "$work/p$n.pic")
  read -r gt gm < <(measure "$gruns" gpasm -q -o "$work/g$n.hex" "$work/g$n.asm")
  read -r ft _ < <(measure "$runs" build-release/bench/floor "$work/p$n.pic")
  awk -v n="$n" -v kt="$kt" -v km="$km" -v gt="$gt" -v gm="$gm" -v ft="$ft" 'BEGIN {
    printf "| %d | %.3f | %.1f | %.3f | %.1f | %.1f | %.3f | %.2f |\n",
      n, kt, km / 1024, gt, gm / 1024, (kt > 0 ? gt / kt : 0), ft, (ft > 0 ? kt / ft : 0) }'
done
