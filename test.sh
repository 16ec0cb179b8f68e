#!/usr/bin/env bash
# Builds and runs every test, then again under AddressSanitizer + UndefinedBehaviorSanitizer.
# ZOVIV_SKIP_SANITIZE=1 skips the second round, ZOVIV_SKIP_FUZZ=1 the short fuzzing run at the end.
set -euo pipefail
cd "$(dirname "$0")"
export QT_QPA_PLATFORM=offscreen

passed=0
# Runs ctest in a build directory and adds its count to the total (ctest's exit status stops the script).
run_ctest() {
  local log
  log=$(mktemp)
  ctest --test-dir "$1" --output-on-failure -j"$(nproc)" | tee "$log"
  passed=$((passed + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)))
  rm -f "$log"
}

scripts/setup.sh build
scripts/check-format.sh
run_ctest build

if [ "${ZOVIV_SKIP_SANITIZE:-0}" != 1 ]; then
  echo "== sanitizer build (ASan + UBSan)"
  scripts/setup.sh build-asan -DZOVIV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  # Qt keeps some allocations alive until exit on purpose; leaks are not what this round looks for.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_ctest build-asan
fi

if [ "${ZOVIV_SKIP_FUZZ:-0}" != 1 ]; then
  echo "== fuzzing the core for ${ZOVIV_FUZZ_SECONDS:-60} s, then Kalvor's source reader for 20 s"
  fuzz/run.sh "${ZOVIV_FUZZ_SECONDS:-60}" asm 2>&1 | grep -E '^(Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' || true
  fuzz/run.sh 20 reader 2>&1 | grep -E '^(Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' || true
  if ls fuzz/findings/crash-* fuzz/findings/leak-* fuzz/findings/timeout-* >/dev/null 2>&1; then
    echo "fuzzing found a problem: see fuzz/findings/" >&2
    exit 1
  fi
fi

echo "tests: $passed passed, 0 failed"
