#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR: the tree, the desktop entry, the MIME type, the manual pages,
# and the installed programs at work on a copy of the installed examples.
# Environment: SOURCE_DIR, BUILD_DIR, VERSION, GUI (ON/OFF), CMAKE.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
DESTDIR=$root "$CMAKE" --install "$BUILD_DIR" --prefix /usr >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install"; }
usr=$root/usr

# Exactly these files: the programs, the example sources, the manual pages, and with Orvix its highlighters
# and desktop files.
[ "$(ls -A "$root")" = usr ] || fail "installed outside /usr: $(ls -A "$root")"
programs=(kalvor)
[ "$GUI" = ON ] && programs+=(orvix)
shopt -s nullglob
expected=()
for p in "${programs[@]}"; do expected+=("bin/$p" "share/man/man1/$p.1.gz"); done
for f in "$SOURCE_DIR"/examples/*.{pic,PIC,asm,ASM,inc,INC}; do
  expected+=("share/doc/orvix-kalvor/examples/$(basename "$f")")
done
if [ "$GUI" = ON ]; then
  for f in "$SOURCE_DIR"/orvix/Syntax/*.ini; do expected+=("share/orvix/Syntax/$(basename "$f")"); done
  expected+=(libexec/kalvor/kalvor-window share/applications/orvix.desktop
             share/icons/hicolor/scalable/apps/orvix.svg share/mime/packages/orvix-pic.xml)
fi
shopt -u nullglob
printf '%s\n' "${expected[@]}" | sort >"$tmp/expected"
(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$tmp/installed"
diff -u "$tmp/expected" "$tmp/installed" || fail "installed tree differs (- expected, + installed)"
for p in "${programs[@]}"; do [ -x "$usr/bin/$p" ] || fail "bin/$p is not executable"; done
[ "$GUI" = ON ] && { [ -x "$usr/libexec/kalvor/kalvor-window" ] || fail "kalvor-window is not executable"; }
# On the terminal Kalvor pays for no GUI libraries.
ldd "$usr/bin/kalvor" | grep -i 'libQt' && fail "kalvor links Qt"
for f in "$SOURCE_DIR"/examples/* "$SOURCE_DIR"/orvix/Syntax/*.ini; do
  installed=$(grep -m1 -F "/$(basename "$f")" "$tmp/installed" || true)
  [ -z "$installed" ] || cmp -s "$f" "$usr/$installed" || fail "$installed differs from $f"
done

# Manual pages: groff finds nothing to warn about, and each names its program.
for p in "${programs[@]}"; do
  page=$usr/share/man/man1/$p.1.gz
  warnings=$(gzip -dc "$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$p.1: $warnings"
  gzip -dc "$page" | grep -q "^$p \\\\- " || fail "$p.1 has no NAME line"
  gzip -dc "$page" | grep -q "$VERSION" || fail "$p.1 does not carry version $VERSION"
done

if [ "$GUI" = ON ]; then
  desktop=$usr/share/applications/orvix.desktop
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  grep -qx 'Categories=Development;IDE;' "$desktop" || fail "categories"
  grep -qx 'MimeType=text/x-pic-asm;' "$desktop" || fail "MimeType"
  grep -qx 'Exec=orvix %F' "$desktop" || fail "Exec"
  grep -qx 'Icon=orvix' "$desktop" || fail "Icon"
  grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/orvix.svg" || fail "icon is no SVG"

  # The MIME definition compiles, and .pic (any letter case) names our type.
  mkdir -p "$tmp/mime/packages"
  cp "$usr/share/mime/packages/orvix-pic.xml" "$tmp/mime/packages/"
  # It answers 0 even for a file it cannot parse; its messages tell.
  update-mime-database "$tmp/mime" >"$tmp/mime.log" 2>&1 || { cat "$tmp/mime.log"; fail "update-mime-database"; }
  grep -qiE 'fail|error|warning' "$tmp/mime.log" && { cat "$tmp/mime.log"; fail "update-mime-database complained"; }
  grep -qx '50:text/x-pic-asm:\*\.pic' "$tmp/mime/globs2" || fail "no *.pic glob in globs2"
  grep -q '^text/x-pic-asm:\*\.pic:cs' "$tmp/mime/globs2" && fail "the glob must not be case-sensitive"
fi

# The installed Kalvor assembles a copy of the installed example (no display needed).
cp -r "$usr/share/doc/orvix-kalvor/examples" "$tmp/work"
(cd "$tmp/work" && env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/kalvor" --console blink.pic >"$tmp/kalvor.log" 2>&1) ||
  { cat "$tmp/kalvor.log"; fail "installed kalvor"; }
[ -s "$tmp/work/blink.HEX" ] && [ -s "$tmp/work/blink.PRN" ] || fail "no HEX file or listing"
grep -q ':00000001FF' "$tmp/work/blink.HEX" || fail "HEX file has no end record"
if [ "$GUI" = ON ]; then
  # The installed kalvor finds its window program; without a reachable display that one hands back.
  note=$(cd "$tmp/work" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 "$usr/bin/kalvor" blink.pic 2>&1 >/dev/null) ||
    fail "installed kalvor with an unreachable display"
  [ "$note" = "kalvor: Hinweis: keine Verbindung zur grafischen Anzeige (DISPLAY=:4711), Ausgabe im Terminal" ] ||
    fail "installed kalvor with an unreachable display: $note"
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/orvix" --version)" = "Orvix $VERSION" ] ||
    fail "installed orvix --version"
fi
echo "install tree OK"
