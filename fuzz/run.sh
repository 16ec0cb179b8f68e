#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer + ASan + UBSan) and runs it.
#   fuzz/run.sh [SECONDS] [TARGET]   default 60 s on "asm" (the core); "reader" fuzzes the shared
#                                     source reader against a reference. Findings: fuzz/findings/
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN="${1:-60}"
TARGET="${2:-asm}"

for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ -n "${missing[*]:-}" ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

out=build-fuzz
mkdir -p "$out" fuzz/findings
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Icore -Ifiles -Itestsupport)
case "$TARGET" in
  asm) clang++ "${flags[@]}" fuzz/asm_fuzz.cpp core/*.cpp testsupport/MemoryHost.cpp -o "$out/asm_fuzz" ;;
  reader) clang++ "${flags[@]}" fuzz/reader_fuzz.cpp files/SourceReader.cpp core/TextCodec.cpp -o "$out/reader_fuzz" ;;
  *) echo "unknown target: $TARGET" >&2; exit 2 ;;
esac

corpus="$out/corpus-$TARGET"
mkdir -p "$corpus"
cp examples/*.pic examples/*.inc tests/core/fixtures/*.pic fuzz/regressions/* "$corpus"/ 2>/dev/null || true
"$out/${TARGET}_fuzz" -dict=fuzz/asm.dict -max_total_time="$SECONDS_TO_RUN" -max_len=4096 -timeout=10 \
  -artifact_prefix=fuzz/findings/ -print_final_stats=1 "$corpus"
