#!/usr/bin/env bash
# Fails when clang-format (with the repository's .clang-format) would change a C++ source file.
# The files are those git tracks; outside a git checkout, every .cpp and .h outside build trees.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/setup.sh installs it)" >&2; exit 1; }

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find . -path './build*' -prune -o -path './.git' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
# Generated sources (moc, uic, rcc) live in the build trees and are never listed above.
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! clang-format --dry-run --Werror "${existing[@]}" 2>"$log"; then
  grep -E '^[^ ].*(warning|error):' "$log" | cut -d: -f1 | sort -u | sed 's/^/needs formatting: /' >&2
  echo "run: clang-format -i <file>..." >&2
  exit 1
fi
echo "format: ${#existing[@]} files as .clang-format says"
