#!/usr/bin/env bash
# `shot` after a scripted minute of play: the PNG has the asked size and is
# not blank: several distinct colours in the play area (the grid) and in the
# bottom band (the buttons). Usage: screenshot.sh SLICEMINT SCENARIOS_DIR
set -euo pipefail
bin=$1
dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A build without the window backend has no renderer to test.
probe=$("$bin" shot --data "$work/probe" --out "$work/probe.png" 2>&1 || true)
if [[ $probe == *"no SDL renderer"* ]]; then
  echo "screenshot: 0 passed, 0 failed, 1 skipped"
  exit 0
fi

# Bad input fails with one line before any store is made.
for bad in "--out $work/missing/shot.png" "--out $work/shot.png --size 10x10"; do
  # shellcheck disable=SC2086
  if "$bin" shot --data "$work/bad" $bad 2>"$work/err"; then echo "FAIL: shot $bad succeeded" >&2; exit 1; fi
  [ "$(wc -l <"$work/err")" -eq 1 ] || { echo "FAIL: shot $bad: not one line of error" >&2; exit 1; }
  [ ! -e "$work/bad" ] || { echo "FAIL: shot $bad touched the data directory" >&2; exit 1; }
done

"$bin" shot --data "$work/data" --script "$dir/screenshot.sm" --size 540x960 --out "$work/shot.png"

python3 - "$work/shot.png" 540 960 <<'PY'
import struct, sys, zlib

path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = open(path, "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, header = 8, b"", None
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        header = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
w, h, depth, colour = header[:4]
assert (w, h) == (want_w, want_h), f"size {w}x{h}, expected {want_w}x{want_h}"
assert depth == 8 and colour in (2, 6), f"unexpected PNG format depth={depth} colour={colour}"
bpp = 4 if colour == 6 else 3
raw = zlib.decompress(idat)
stride = w * bpp
rows, prev, i = [], bytearray(stride), 0
for _ in range(h):
    f = raw[i]; line = bytearray(raw[i + 1:i + 1 + stride]); i += 1 + stride
    for x in range(stride):
        a = line[x - bpp] if x >= bpp else 0
        b = prev[x]
        c = prev[x - bpp] if x >= bpp else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(bytes(line)); prev = line

def colours(y0, y1):
    seen = set()
    for y in range(int(y0 * h), int(y1 * h), 3):
        row = rows[y]
        for x in range(0, w, 3):
            p = row[x * bpp:x * bpp + 3]
            seen.add((p[0] >> 3, p[1] >> 3, p[2] >> 3))  # near shades count once
    return len(seen)

bands = {"whole picture": (0.0, 1.0, 8), "play area": (0.25, 0.75, 4), "bottom buttons": (0.75, 1.0, 4)}
failed = False
for name, (y0, y1, need) in bands.items():
    n = colours(y0, y1)
    print(f"{name}: {n} distinct colours (need {need})")
    failed |= n < need
sys.exit(1 if failed else 0)
PY
echo "screenshot: 1 passed, 0 failed"
