#!/usr/bin/env bash
# Regenerates the icons and the dialogs' artwork into a temporary folder and
# fails when they differ from the committed SVG files, so that a picture is
# never edited by hand past its generator, nor the palette table changed
# without its pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$root/resources/tools/make_art.py" --out "$out"
status=0
for folder in icons art; do
  diff -r "$out/$folder" "$root/resources/$folder" || status=1
done
[ $status -eq 0 ] && echo "regenerated pictures match the committed ones"
exit $status
