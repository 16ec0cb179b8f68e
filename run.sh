#!/usr/bin/env bash
# Builds if needed, then assembles the shipped example with Kalvor (console mode without a display).
#   ./run.sh                 assemble examples/blink.pic and show the listing
#   ./run.sh orvix [FILE]    start the Orvix editor
#   ./run.sh kalvor ARGS     run Kalvor with your own arguments
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build >/dev/null

case "${1:-}" in
  orvix) shift; exec build/orvix/orvix "$@" ;;
  kalvor) shift; exec build/kalvor/kalvor "$@" ;;
esac

work="$(mktemp -d)"
cp examples/blink.pic examples/*.inc "$work"/ 2>/dev/null || cp examples/blink.pic "$work"/
mode=()
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || mode=(--console)
status=0
build/kalvor/kalvor "${mode[@]}" -L "$work/blink.pic" || status=$?
if [ -f "$work/blink.HEX" ]; then
  echo; echo "== $work/blink.HEX"; cat "$work/blink.HEX"
  echo; echo "== $work/blink.PRN"; cat "$work/blink.PRN"
fi
exit "$status"
