#!/usr/bin/env python3
"""Writes the small fixture faces of the font tests: a regular-only TrueType face, a face of cubic
outlines (CFF), a bitmap face (BDF) and a TrueType face of two private-use characters that kern, which
no installed face has. Run from this folder; the outputs are committed."""
import struct

UPEM = 1000


def be(fmt, *v):
    return struct.pack('>' + fmt, *v)


def checksum(data):
    data += b'\0' * (-len(data) % 4)
    return sum(struct.unpack('>%dI' % (len(data) // 4), data)) & 0xFFFFFFFF


def sfnt(version, tables):
    tags = sorted(tables)
    n = len(tags)
    es = max(i for i in range(8) if (1 << i) <= n)
    out = be('IHHHH', version, n, (1 << es) * 16, es, n * 16 - (1 << es) * 16)
    offset = 12 + 16 * n
    body = b''
    for tag in tags:
        data = tables[tag]
        out += tag.encode() + be('III', checksum(data), offset + len(body), len(data))
        body += data + b'\0' * (-len(data) % 4)
    return out + body


def name_table(family, style):
    names = {1: family, 2: style, 4: family if style == 'Regular' else family + ' ' + style,
             6: family.replace(' ', '') + '-' + style}
    records, strings = b'', b''
    for nid in sorted(names):
        s = names[nid].encode('utf-16-be')
        records += be('HHHHHH', 3, 1, 0x409, nid, len(s), len(strings))
        strings += s
    return be('HHH', 0, len(names), 6 + 12 * len(names)) + records + strings


def cmap_table(mapping):
    segs = [(c, c, (g - c) & 0xFFFF) for c, g in sorted(mapping.items())] + [(0xFFFF, 0xFFFF, 1)]
    n = len(segs)
    es = max(i for i in range(8) if (1 << i) <= n)
    sub = be('HHHHHHH', 4, 16 + 8 * n, 0, 2 * n, 2 * (1 << es), es, 2 * n - 2 * (1 << es))
    sub += b''.join(be('H', e) for _, e, _ in segs) + be('H', 0)
    sub += b''.join(be('H', s) for s, _, _ in segs)
    sub += b''.join(be('H', d) for _, _, d in segs)
    sub += b''.join(be('H', 0) for _ in segs)
    return be('HHHHI', 0, 1, 3, 1, 12) + sub


def kern_table(pairs):
    """pairs: (left glyph, right glyph, amount), sorted; one horizontal format 0 subtable."""
    n = len(pairs)
    es = max(i for i in range(8) if (1 << i) <= n)
    body = be('HHHH', n, (1 << es) * 6, es, n * 6 - (1 << es) * 6)
    body += b''.join(be('HHh', l, r, v) for l, r, v in pairs)
    return be('HH', 0, 1) + be('HHH', 0, 6 + len(body), 0x0001) + body


def common_tables(family, style, advances, bbox, max_points, max_contours, cff,
                  chars={0x20: 1, 0x41: 2}, kerning=((2, 2, -50),)):
    tables = {}
    tables['head'] = be('IIIIHHqqhhhhHHhhh', 0x10000, 0x10000, 0, 0x5F0F3CF5, 0x000B, UPEM, 0, 0,
                        *bbox, 0, 8, 2, 0, 0)
    tables['hhea'] = be('IhhhHhhhhhhhhhhhH', 0x10000, 800, -200, 90, max(a for a, _ in advances), 0, 0,
                        bbox[2], 1, 0, 0, 0, 0, 0, 0, 0, len(advances))
    if cff:
        tables['maxp'] = be('IH', 0x5000, len(advances))
    else:
        tables['maxp'] = be('IHHHHHHHHHHHHHH', 0x10000, len(advances), max_points, max_contours, 0, 0, 2,
                            0, 0, 0, 0, 0, 0, 0, 0)
    tables['OS/2'] = (be('HhHHHhhhhhhhhhhh', 4, 500, 400, 5, 0, 650, 600, 0, 75, 650, 600, 0, 350, 50, 250,
                         0x0800) + bytes([2, 11, 5, 2, 4, 5, 2, 2, 2, 4]) + be('IIII', 1, 0, 0, 0) +
                      b'ZCZC' + be('HHHhhhHHII', 0x40, min(chars), max(chars), 750, -250, 90, 900, 300, 1, 0) +
                      be('hhHHH', 500, 700, 0, 32, 0))
    tables['post'] = be('IIhhIIIII', 0x30000, 0, -100, 50, 0, 0, 0, 0, 0)
    tables['name'] = name_table(family, style)
    tables['cmap'] = cmap_table(chars)
    tables['hmtx'] = b''.join(be('Hh', a, l) for a, l in advances)
    # By default one kerning pair: A followed by A, -50 units.
    tables['kern'] = kern_table(kerning)
    return tables


def simple_glyph(contours):
    """contours: lists of (x, y, on_curve)."""
    pts = [p for c in contours for p in c]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    out = be('hhhhh', len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c)
        out += be('H', end)
    out += be('H', 0)
    out += bytes(1 if on else 0 for _, _, on in pts)
    px = py = 0
    xd, yd = b'', b''
    for x, y, _ in pts:
        xd += be('h', x - px)
        yd += be('h', y - py)
        px, py = x, y
    out += xd + yd
    return out + b'\0' * (len(out) % 2)


def truetype():
    notdef = simple_glyph([[(50, 0, 1), (50, 700, 1), (550, 700, 1), (550, 0, 1)]])
    letter_a = simple_glyph([[(100, 0, 1), (500, 700, 1), (900, 350, 0), (800, 0, 1)],
                             [(400, 200, 1), (600, 200, 1), (500, 450, 1)]])
    glyphs = [notdef, b'', letter_a]
    glyf, loca = b'', b''
    for g in glyphs:
        loca += be('H', len(glyf) // 2)
        glyf += g
    loca += be('H', len(glyf) // 2)
    tables = common_tables('ZcTest Regular Only', 'Regular', [(600, 50), (250, 0), (1000, 100)],
                           (50, 0, 900, 700), 4, 2, False)
    tables['glyf'] = glyf
    tables['loca'] = loca
    return sfnt(0x00010000, tables)


def rectangle(left, right):
    return simple_glyph([[(left, 0, 1), (left, 700, 1), (right, 700, 1), (right, 0, 1)]])


def kerned():
    """U+E500 (advance 700) and U+E501 (800), each a bar from x = 100, with A (1000). Pairs: U+E500
    U+E501 -120, A U+E500 -80 and U+E500 A -60; U+E501 U+E500 none."""
    letter_a = simple_glyph([[(100, 0, 1), (500, 700, 1), (900, 0, 1)]])
    glyphs = [rectangle(50, 550), b'', letter_a, rectangle(100, 600), rectangle(100, 700)]
    glyf, loca = b'', b''
    for g in glyphs:
        loca += be('H', len(glyf) // 2)
        glyf += g
    loca += be('H', len(glyf) // 2)
    tables = common_tables('ZcTest Kerned', 'Regular', [(600, 50), (250, 0), (1000, 100), (700, 100),
                                                        (800, 100)],
                           (50, 0, 900, 700), 4, 1, False, {0x20: 1, 0x41: 2, 0xE500: 3, 0xE501: 4},
                           ((2, 3, -80), (3, 2, -60), (3, 4, -120)))
    tables['glyf'] = glyf
    tables['loca'] = loca
    return sfnt(0x00010000, tables)


def cff_number(v):
    return bytes([28]) + be('h', v)


def cff_index(items):
    if not items:
        return be('H', 0)
    offsets = [1]
    for it in items:
        offsets.append(offsets[-1] + len(it))
    return be('HB', len(items), 4) + b''.join(be('I', o) for o in offsets) + b''.join(items)


def cff():
    def dict_int(v):  # five-byte integers keep the dictionary's size fixed
        return bytes([29]) + be('i', v)
    notdef = cff_number(500) + bytes([14])
    space = cff_number(250) + bytes([14])
    # From (100, 0): a line up to (500, 700), a cubic down to (800, 0), closed back along the bottom.
    letter_a = (cff_number(1000) + cff_number(100) + cff_number(0) + bytes([21]) +
                cff_number(400) + cff_number(700) + bytes([5]) +
                b''.join(cff_number(v) for v in (300, 0, 100, -400, -100, -300)) + bytes([8]) + bytes([14]))
    name = cff_index([b'ZcTestCubic'])
    strings = cff_index([])
    gsubrs = cff_index([])
    charstrings = cff_index([notdef, space, letter_a])
    private = bytes([139, 20, 139, 21])  # defaultWidthX 0, nominalWidthX 0
    def top(cs, pv):
        return dict_int(len(private)) + dict_int(pv) + bytes([18]) + dict_int(cs) + bytes([17])

    top_index_len = len(cff_index([top(0, 0)]))
    base = 4 + len(name) + top_index_len + len(strings) + len(gsubrs)
    cs_at = base
    pv_at = cs_at + len(charstrings)
    data = bytes([1, 0, 4, 4]) + name + cff_index([top(cs_at, pv_at)]) + strings + gsubrs + charstrings + private
    tables = common_tables('ZcTest Cubic', 'Regular', [(500, 0), (250, 0), (1000, 100)],
                           (100, 0, 900, 700), 0, 0, True)
    tables['CFF '] = data
    return sfnt(0x4F54544F, tables)


BDF = """STARTFONT 2.1
FONT -ZcTest-ZcTest Bitmap-Medium-R-Normal--10-100-75-75-C-60-ISO10646-1
SIZE 10 75 75
FONTBOUNDINGBOX 6 10 0 -2
STARTPROPERTIES 6
FAMILY_NAME "ZcTest Bitmap"
WEIGHT_NAME "Medium"
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
FONT_ASCENT 8
FONT_DESCENT 2
ENDPROPERTIES
CHARS 1
STARTCHAR A
ENCODING 65
SWIDTH 600 0
DWIDTH 6 0
BBX 6 10 0 -2
BITMAP
30
48
84
84
FC
84
84
00
00
00
ENDCHAR
ENDFONT
"""

if __name__ == '__main__':
    open('ZcTestRegularOnly.ttf', 'wb').write(truetype())
    open('ZcTestCubic.otf', 'wb').write(cff())
    open('ZcTestBitmap.bdf', 'w').write(BDF)
    open('ZcTestKerned.ttf', 'wb').write(kerned())
