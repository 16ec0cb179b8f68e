#!/usr/bin/env bash
# Builds and runs every test, then again under AddressSanitizer + UndefinedBehaviorSanitizer.
# ZOVIV_SKIP_SANITIZE=1 skips the second round (quick local runs).
set -euo pipefail
cd "$(dirname "$0")"
export QT_QPA_PLATFORM=offscreen

scripts/setup.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"

if [ "${ZOVIV_SKIP_SANITIZE:-0}" != 1 ]; then
  echo "== sanitizer build (ASan + UBSan)"
  scripts/setup.sh build-asan -DZOVIV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  # Qt keeps some allocations alive until exit on purpose; leaks are not what this round looks for.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
fi
