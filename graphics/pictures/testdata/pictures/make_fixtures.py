#!/usr/bin/env python3
"""Writes the picture fixtures from the public layouts of ".bmp" and ".wmf" files.

Run once from this folder; the outputs are committed. Colours are pure so that every bit count keeps them.
The im_*.bmp files come from another program, made once from the source.ppm this script writes:
    convert source.ppm -type TrueColor BMP3:im_rgb24.bmp
    convert source.ppm -type Palette -colors 256 BMP3:im_palette4.bmp
    convert source.ppm -type Palette -compress RLE BMP3:im_rle8.bmp
    convert source.ppm -type TrueColorAlpha BMP:im_argb32.bmp
    convert source.ppm -type Palette BMP:im_palette_v5.bmp
    convert source.ppm -type TrueColor BMP2:im_core24.bmp
    convert mono.ppm -type Bilevel BMP3:im_mono1.bmp   (mono.ppm: the 9 x 3 pattern of mono1.bmp)
"""
import struct

R, G, B, W, K = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255), (0, 0, 0)


def bmp(name, bits, rows, palette=None, gap=b"", file_type=b"BM", info_size=40, cut=None, compression=0, data=None):
    """rows: top-down lists of (r, g, b); written bottom-up."""
    height, width = len(rows), len(rows[0])
    table = b""
    if palette is not None:
        table = b"".join(struct.pack("<BBBB", c[2], c[1], c[0], 0) for c in palette)
    if data is None:
        stride = (bits * width + 31) // 32 * 4
        data = b""
        for row in reversed(rows):
            line = bytearray(stride)
            for x, c in enumerate(row):
                if bits == 24:
                    line[3 * x:3 * x + 3] = bytes((c[2], c[1], c[0]))
                else:
                    i = palette.index(c)
                    if bits == 8:
                        line[x] = i
                    elif bits == 4:
                        line[x // 2] |= i << (4 if x % 2 == 0 else 0)
                    else:
                        line[x // 8] |= i << (7 - x % 8)
            data += bytes(line)
    info = struct.pack("<IiiHHIIiiII", info_size, width, height, 1, bits, compression, len(data), 2835, 2835,
                       len(palette) if palette is not None and bits == 8 else 0, 0)
    off = 14 + len(info) + len(table) + len(gap)
    body = info + table + gap + data
    out = file_type + struct.pack("<IHHI", 14 + len(body), 0, 0, off) + body
    open(name, "wb").write(out[:cut] if cut else out)


def record(func, *words, raw=b""):
    body = struct.pack("<%dh" % len(words), *words) + raw
    if len(body) % 2:
        body += b"\0"
    return struct.pack("<IH", 3 + len(body) // 2, func) + body


def wmf(name, records, placeable=None, version=0x0300, extra_size=0):
    recs = b"".join(records) + record(0)
    words = 9 + len(recs) // 2
    maxrec = max(struct.unpack_from("<I", r)[0] for r in records + [record(0)])
    header = struct.pack("<HHHIHIH", 1, 9, version, words + extra_size, 2, maxrec, 0)
    out = header + recs
    if placeable:
        left, top, right, bottom = placeable
        head = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, left, top, right, bottom, 1440, 0)
        check = 0
        for (w,) in struct.iter_unpack("<H", head):
            check ^= w
        out = head + struct.pack("<H", check) + out
    open(name, "wb").write(out)


def drawing():
    """A red square on white with a blue triangle, in a 200 x 100 window."""
    red = struct.pack("<HIH", 0, 0x0000FF, 0)
    blue = struct.pack("<HIH", 0, 0xFF0000, 0)
    null_pen = struct.pack("<HhhI", 5, 0, 0, 0)
    return [
        record(0x020B, 0, 0),            # SetWindowOrg y, x
        record(0x020C, 100, 200),        # SetWindowExt y, x
        record(0x0102, 1),               # SetBkMode transparent
        record(0x02FA, raw=null_pen),    # CreatePenIndirect -> 0
        record(0x012D, 0),               # SelectObject pen
        record(0x02FC, raw=red),         # CreateBrushIndirect -> 1
        record(0x012D, 1),
        record(0x041B, 100, 100, 0, 0),  # Rectangle bottom, right, top, left
        record(0x01F0, 1),               # DeleteObject
        record(0x02FC, raw=blue),        # -> 1 again
        record(0x012D, 1),
        record(0x0324, 3, 120, 90, 160, 10, 200, 90),  # Polygon
        record(0x0626, 15, 4, raw=b"note"),            # Escape comment
    ]


if __name__ == "__main__":
    rows = [[R, G, B, W, K], [K, W, B, G, R], [W, W, K, K, R]]
    bmp("rgb24.bmp", 24, rows)
    bmp("indexed8.bmp", 8, rows, palette=[K, R, G, B, W] + [K] * 251)
    mono = [[K, W, K, W, K, W, K, W, K], [W, W, W, K, K, K, W, W, W], [K, K, K, K, W, W, W, W, W]]
    bmp("mono1.bmp", 1, mono, palette=[K, W])
    bmp("gap24.bmp", 24, rows, gap=b"\xAA" * 16)
    bmp("not_bm.bmp", 24, rows, file_type=b"BX")
    bmp("long_header.bmp", 24, rows, info_size=108)
    bmp("short.bmp", 24, rows, cut=40)
    big = [[R] * 3] * 2
    bmp("oversized.bmp", 24, big, data=b"\0" * 24)
    # The header claims 2000 x 2000 pixels; only the few bytes above follow.
    data = bytearray(open("oversized.bmp", "rb").read())
    struct.pack_into("<ii", data, 18, 2000, 2000)
    open("oversized.bmp", "wb").write(data)
    # The same picture as a plain image file, for the other program's bitmaps (see README).
    with open("source.ppm", "wb") as f:
        f.write(b"P6 5 3 255\n" + bytes(v for row in rows for c in row for v in c))
    wmf("placeable.wmf", drawing(), placeable=(-100, 0, 100, 100))
    wmf("nokey.wmf", drawing())
    wmf("version200.wmf", drawing(), version=0x0200)
    wmf("truncated.wmf", drawing(), extra_size=4000)
