#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks its name, contents and dependencies.
# Environment: BUILD_DIR, VERSION, GUI (ON/OFF), CPACK.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$CPACK" --config "$BUILD_DIR/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack"; }
deb=$tmp/orvix-kalvor_${VERSION}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$tmp"; fail "no $(basename "$deb")"; }

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$tmp/contents"
expected=(./usr/bin/kalvor ./usr/share/man/man1/kalvor.1.gz ./usr/share/doc/orvix-kalvor/examples/blink.pic
          ./usr/share/doc/orvix-kalvor/examples/p16f84.inc)
depends=(libc6 libstdc++6)
if [ "$GUI" = ON ]; then
  expected+=(./usr/bin/orvix ./usr/libexec/kalvor/kalvor-window ./usr/share/man/man1/orvix.1.gz
             ./usr/share/applications/orvix.desktop ./usr/share/icons/hicolor/scalable/apps/orvix.svg ./usr/share/mime/packages/orvix-pic.xml)
  depends+=(libqt6widgets6 libqscintilla2-qt6-15 libcanberra0 qt6-translations-l10n qt6-qpa-plugins)
fi
for f in "${expected[@]}"; do grep -qxF "$f" "$tmp/contents" || fail "package lacks $f"; done
grep -q '^\./usr/local' "$tmp/contents" && fail "package installs into /usr/local"

[ "$(dpkg-deb -f "$deb" Package)" = orvix-kalvor ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$VERSION" ] || fail "package version"
have=$(dpkg-deb -f "$deb" Depends)
for d in "${depends[@]}"; do
  [[ ", $have," == *", $d "* || ", $have," == *", $d,"* ]] || fail "Depends lacks $d: $have"
done
echo "package OK: $(basename "$deb")"
