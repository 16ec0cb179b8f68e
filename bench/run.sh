#!/usr/bin/env bash
# Kalvor against gpasm (gputils) and against the floor (read + tokenize twice), on generated
# mid-range programs; the 10-line program shows what one start of the program costs (make over many
# small files). Prints one Markdown table with the ratios side by side.
#   bench/run.sh [SIZES...]        default: 10 10000 100000 1000000 10000000
# BENCH_RUNS=N sets the runs per measurement (median; default 51 for small files, 5 up to 100k,
# 3 above). gpasm runs once at 1M lines and not above GPASM_MAX_LINES (default 1000000: it grows
# faster than linearly and would take hours at 10M).
set -euo pipefail
cd "$(dirname "$0")/.."
SIZES=("${@:-10 10000 100000 1000000 10000000}")
read -r -a SIZES <<< "${SIZES[*]}"
GPASM_MAX_LINES=${GPASM_MAX_LINES:-1000000}

need=()
for p in gputils libbenchmark-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

# The Kalvor that ships: built with its window program, measured on the terminal.
if [ ! -f build-release/build.ninja ] || ! grep -q 'ZOVIV_BUILD_GUI:BOOL=ON' build-release/CMakeCache.txt; then
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOVIV_BUILD_GUI=ON -DZOVIV_BUILD_TESTS=OFF >/dev/null
fi
cmake --build build-release --target kalvor gen_program floor measure symbols_bench >/dev/null
KALVOR=build-release/kalvor/kalvor
MEASURE=build-release/bench/measure
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure RUNS CMD... -> "median_seconds peak_kib median_cpu_seconds"; a failing command stops the benchmark.
measure() {
  local runs=$1; shift
  "$MEASURE" "$runs" "$work/out" "$@" || { tail -5 "$work/out" >&2; exit 1; }
}

# Wall times on a busy machine include waiting for a core; the CPU times (user + system) show what
# the programs themselves cost.
echo "| lines | Kalvor ms | Kalvor CPU ms | Kalvor MiB | gpasm ms | gpasm MiB | gpasm/Kalvor | floor ms | Kalvor/floor | Kalvor/floor CPU | Kalvor ×10 lines (CPU) |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
prev_n=0 prev_kt=0 prev_kc=0
for n in "${SIZES[@]}"; do
  build-release/bench/gen_program "$n" "$work/p$n.pic" "$work/g$n.asm"
  if ((n <= 1000)); then runs=51; elif ((n <= 100000)); then runs=5; else runs=3; fi
  runs=${BENCH_RUNS:-$runs}
  read -r kt km kc < <(measure "$runs" "$KALVOR" --console "$work/p$n.pic")
  gt=0 gm=0 gc=0
  if ((n <= GPASM_MAX_LINES)); then
    gruns=$runs
    ((n >= 1000000)) && gruns=1
    read -r gt gm gc < <(measure "$gruns" gpasm -q -o "$work/g$n.hex" "$work/g$n.asm")
  fi
  read -r ft _ fc < <(measure "$runs" build-release/bench/floor "$work/p$n.pic")
  rm -f "$work/g$n.asm" "$work/g$n.hex" "$work/p$n".{HEX,PRN} "$work/g$n".{lst,cod}
  awk -v n="$n" -v kt="$kt" -v km="$km" -v kc="$kc" -v gt="$gt" -v gm="$gm" -v ft="$ft" -v fc="$fc" \
      -v pn="$prev_n" -v pt="$prev_kt" -v pc="$prev_kc" 'BEGIN {
    g = gt > 0 ? sprintf("%.1f | %.1f | %.1f", gt * 1000, gm / 1024, gt / kt) : "– | – | –"
    grow = pn * 10 == n && pt > 0 && pc > 0 ? sprintf("%.1f (%.1f)", kt / pt, kc / pc) : "–"
    printf "| %d | %.1f | %.1f | %.1f | %s | %.1f | %.2f | %.2f | %s |\n",
      n, kt * 1000, kc * 1000, km / 1024, g, ft * 1000, kt / ft, (fc > 0 ? kc / fc : 0), grow }'
  prev_n=$n prev_kt=$kt prev_kc=$kc
done
