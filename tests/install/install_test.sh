#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop
# needs: every file in its place, a desktop entry and AppStream metadata
# that their validators accept, a GML file type that the MIME database
# takes, a manual page that lists what --help lists, and a .deb whose
# dependencies are Debian runtime packages.
set -euo pipefail
BUILD=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"
ID=org.zarvane.zarvane

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null

missing=0
for file in bin/zarvane share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
  share/mime/packages/zarvane.xml share/icons/hicolor/scalable/apps/zarvane.svg \
  share/man/man1/zarvane.1; do
  [ -f "$PREFIX/$file" ] || { echo "not installed: $file" >&2; missing=1; }
done
[ $missing -eq 0 ] || exit 1
[ -x "$PREFIX/bin/zarvane" ]

desktop="$PREFIX/share/applications/$ID.desktop"
desktop-file-validate "$desktop"
for line in 'Name=Zarvane' 'GenericName=GML Editor' 'Categories=Development;TextEditor;' \
  'MimeType=text/x-gml;' 'Exec=zarvane %F' 'Icon=zarvane'; do
  grep -qxF "$line" "$desktop" || { echo "desktop entry lacks $line" >&2; exit 1; }
done
appstreamcli validate --no-net "$PREFIX/share/metainfo/$ID.metainfo.xml"
grep -qF "<launchable type=\"desktop-id\">$ID.desktop</launchable>" \
  "$PREFIX/share/metainfo/$ID.metainfo.xml"

# The MIME package compiles, and *.gml is text/x-gml, a kind of text/plain.
update-mime-database "$PREFIX/share/mime" >"$WORK/mime.log" 2>&1 || { cat "$WORK/mime.log" >&2; exit 1; }
grep -qF '<sub-class-of type="text/plain"/>' "$PREFIX/share/mime/text/x-gml.xml"
grep -q 'text/x-gml:\*\.gml' "$PREFIX/share/mime/globs"

# The icon is an SVG that Qt draws (checked by the widget tests too).
grep -q '<svg ' "$PREFIX/share/icons/hicolor/scalable/apps/zarvane.svg"

# The manual page renders without warnings and names the same options as --help.
page="$PREFIX/share/man/man1/zarvane.1"
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || { echo "groff: $warnings" >&2; exit 1; }
options() { grep -oE '(^|[ ,])--?[a-z][-a-z]*' | tr -d ' ,' | sort -u; }
from_help=$("$PREFIX/bin/zarvane" --help | options)
from_man=$(MANWIDTH=200 man -l "$page" 2>/dev/null | options)
if [ "$from_help" != "$from_man" ]; then
  echo "--help and the manual page name different options:" >&2
  diff <(echo "$from_help") <(echo "$from_man") >&2 || true
  exit 1
fi

# A .deb through CPack, where Debian's tools are there.
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  (cd "$WORK" && cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/deb" >/dev/null)
  deb=$(ls "$WORK"/deb/*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libqt6widgets6 libqscintilla2-qt6 libqt6svg6; do
    [[ "$depends" == *"$lib"* ]] || { echo "Depends lacks $lib: $depends" >&2; exit 1; }
  done
  contents=$(dpkg-deb -c "$deb")
  for file in ./usr/bin/zarvane ./usr/share/applications/$ID.desktop ./usr/share/man/man1/zarvane.1; do
    grep -qF " $file" <<<"$contents" || { echo "the .deb lacks $file" >&2; exit 1; }
  done
else
  echo "no dpkg-deb here: .deb not built"
fi
echo "install: ok"
