#!/usr/bin/env bash
# Renders the game's icon once from its own picture: a scripted game shot at
# 1080 x 1920, the square around the merge grid cut out and scaled to
# 256 x 256. The result is committed as packaging/slicemint.png; run this
# again only when the look of the grid changes.
# Usage: packaging/render_icon.sh [SLICEMINT_BINARY]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/slicemint}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin" shot --dev --data "$work/data" --size 1080x1920 --script "$here/icon.sm" --out "$work/shot.png"
# The grid and the knife's top sit in this square of the 1080 x 1920 frame.
python3 "$here/crop_png.py" "$work/shot.png" "$here/slicemint.png" 290 400 480 256
echo "wrote $here/slicemint.png"
