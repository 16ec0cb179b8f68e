#!/usr/bin/env bash
# Builds the fuzz target with clang (libFuzzer + ASan + UBSan) and runs it.
#   fuzz/run.sh [SECONDS]     default 60; findings land in fuzz/findings/
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN="${1:-60}"

for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ -n "${missing[*]:-}" ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

out=build-fuzz
mkdir -p "$out" fuzz/findings
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Icore fuzz/asm_fuzz.cpp $(ls core/*.cpp) -o "$out/asm_fuzz"

corpus="$out/corpus"
mkdir -p "$corpus"
cp examples/*.pic examples/*.inc tests/core/fixtures/*.pic fuzz/regressions/* "$corpus"/ 2>/dev/null || true
"$out/asm_fuzz" -dict=fuzz/asm.dict -max_total_time="$SECONDS_TO_RUN" -max_len=4096 -timeout=10 \
  -artifact_prefix=fuzz/findings/ -print_final_stats=1 "$corpus"
