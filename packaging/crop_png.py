#!/usr/bin/env python3
"""Crops a square out of a PNG and scales it to SIZE: the icon is the game's
own picture. Usage: crop_png.py IN.png OUT.png X Y SIDE SIZE (pixels).
Standard library only (zlib), so it runs wherever the build does."""
import struct
import sys
import zlib


def read_png(path):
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
    assert depth == 8 and colour in (2, 6), "8-bit RGB or RGBA only"
    bpp = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], (prev[x - bpp] if x >= bpp else 0)
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, bpp, rows


def write_png(path, size, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def main():
    src, dst = sys.argv[1], sys.argv[2]
    x0, y0, side, size = (int(v) for v in sys.argv[3:7])
    w, h, bpp, rows = read_png(src)
    assert x0 >= 0 and y0 >= 0 and x0 + side <= w and y0 + side <= h, "square outside the picture"
    scale = side / size
    pixels = []
    for oy in range(size):
        row = bytearray()
        for ox in range(size):
            # Box filter: the mean of the source pixels under this one.
            sx0, sx1 = int(x0 + ox * scale), max(int(x0 + ox * scale) + 1, int(x0 + (ox + 1) * scale))
            sy0, sy1 = int(y0 + oy * scale), max(int(y0 + oy * scale) + 1, int(y0 + (oy + 1) * scale))
            acc, n = [0, 0, 0], 0
            for sy in range(sy0, sy1):
                line = rows[sy]
                for sx in range(sx0, sx1):
                    p = line[sx * bpp:sx * bpp + 3]
                    acc[0] += p[0]
                    acc[1] += p[1]
                    acc[2] += p[2]
                    n += 1
            row += bytes([acc[0] // n, acc[1] // n, acc[2] // n, 255])
        pixels.append(row)
    write_png(dst, size, pixels)


if __name__ == "__main__":
    main()
