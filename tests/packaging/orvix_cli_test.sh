#!/usr/bin/env bash
# Orvix's --help and --version through the real program, without a display; an unknown option is refused.
# Usage: orvix_cli_test.sh ORVIX   Environment: VERSION.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
orvix=$1
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

out=$("${nodisplay[@]}" "$orvix" --version) || fail "--version exit status $?"
[ "$out" = "Orvix $VERSION" ] || fail "--version printed: $out"

for option in --help -h; do
  out=$("${nodisplay[@]}" "$orvix" "$option") || fail "$option exit status $?"
  [ "$(head -n1 <<<"$out")" = "Benutzung:  orvix [Optionen] [Datei ...]" ] || fail "$option printed: $out"
  grep -q -- '--version' <<<"$out" || fail "$option does not mention --version"
done

# Qt's own options in front do not hide them.
out=$("${nodisplay[@]}" "$orvix" -platform offscreen --version) || fail "-platform offscreen --version"
[ "$out" = "Orvix $VERSION" ] || fail "-platform offscreen --version printed: $out"

# An unknown option is refused; Qt's own options before it are not.
status=0
err=$("${nodisplay[@]}" "$orvix" -platform offscreen --bogus 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "--bogus exit status $status"
grep -qF 'orvix: unbekannte Option „--bogus“' <<<"$err" || fail "--bogus printed: $err"
grep -q -- '-platform' <<<"$err" && fail "Qt's -platform taken for an unknown option: $err"
echo "orvix command line OK"
