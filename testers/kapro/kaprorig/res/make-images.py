#!/usr/bin/env python3
"""Draws KaproRig's toolbar, the port dialog's information icons and the
four state icons of the test dialogs (run once; the outputs are committed)."""
import struct

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, GREEN, TEAL, SILVER, GREY, RED, LIME, YELLOW, BLUE, CYAN, WHITE = 0, 2, 6, 7, 8, 9, 10, 11, 12, 14, 15
PAL = b''.join(bytes((b, g, r, 0)) for r, g, b in PALETTE)


def bmp4(pix):
    h, w = len(pix), len(pix[0])
    row = ((w + 1) // 2 + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray((pix[y][x] << 4) | (pix[y][x + 1] if x + 1 < w else 0) for x in range(0, w, 2))
        data += line + b'\0' * (row - len(line))
    hdr = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    off = 14 + 40 + len(PAL)
    return b'BM' + struct.pack('<IHHI', off + len(data), 0, 0, off) + hdr + PAL + data


def ico4(pix):
    """A 4-bit icon; None pixels are transparent."""
    w = len(pix)
    xor = bytearray()
    mask = bytearray()
    for y in range(w - 1, -1, -1):
        xor += bytearray(((pix[y][x] or 0) << 4) | (pix[y][x + 1] or 0) for x in range(0, w, 2))
        bits = bytearray((w + 31) // 32 * 4)
        for x in range(w):
            if pix[y][x] is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    hdr = struct.pack('<IiiHHIIiiII', 40, w, w * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    img = hdr + PAL + xor + mask
    return struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', w, w, 16, 0, 1, 4, len(img), 22) + img


def blank(w, h, c=None):
    return [[c] * w for _ in range(h)]


def disc(p, cx, cy, r, c):
    for y in range(len(p)):
        for x in range(len(p[0])):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                p[y][x] = c


def line(p, pts, c, thick=2):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(n + 1):
            x = round(x0 + (x1 - x0) * k / n)
            y = round(y0 + (y1 - y0) * k / n)
            for d in range(thick):
                if 0 <= y + d < len(p) and 0 <= x < len(p[0]):
                    p[y + d][x] = c


def state(kind):
    """Not yet run (dark cross), passed (green tick), running (cyan
    arrow pointing left), failed (red circle with a bar), not used (a
    hollow grey square with a bar across, nothing of the cross)."""
    p = blank(16, 16)
    if kind == 'unused':
        for k in range(2, 14):
            p[2][k] = p[13][k] = p[k][2] = p[k][13] = GREY
        for x in range(5, 11):
            p[7][x] = p[8][x] = SILVER
    elif kind == 'idle':
        line(p, [(4, 4), (11, 11)], GREY)
        line(p, [(11, 4), (4, 11)], GREY)
    elif kind == 'passed':
        line(p, [(2, 8), (6, 12), (13, 3)], GREEN, 3)
    elif kind == 'running':
        for k in range(6):
            for y in range(7 - k, 9 + k):
                p[y][2 + k] = CYAN
        for y in range(6, 10):
            for x in range(8, 15):
                p[y][x] = CYAN
    else:
        disc(p, 7.5, 7.5, 7, RED)
        for y in range(6, 10):
            for x in range(3, 13):
                p[y][x] = WHITE
    # Drawn at 16 x 16, stored at the dialogs' icon size of 32 x 32.
    return ico4([[p[y // 2][x // 2] for x in range(32)] for y in range(32)])


def info(hot):
    p = blank(32, 32)
    disc(p, 15.5, 15.5, 13.5, CYAN if hot else BLUE)
    for y in list(range(7, 11)) + list(range(13, 26)):
        for x in range(14, 18):
            p[y][x] = WHITE
    return ico4(p)


def toolbar():
    """25 buttons of 16 x 16, one per entry of the Tests menu: the test's
    number on a chip, the unit's own tests in green."""
    digits = {'0': "111101101101111", '1': "010110010010111", '2': "111001111100111", '3': "111001111001111",
              '4': "101101111001001", '5': "111100111001111", '6': "111100111101111", '7': "111001001001001",
              '8': "111101111101111", '9': "111101111001111"}
    own = {1, 2, 3, 4, 10, 11, 12, 17}
    p = blank(25 * 16, 16, SILVER)
    for i in range(25):
        x0 = i * 16
        col = GREEN if i in own else TEAL
        for y in range(3, 13):
            for x in range(x0 + 1, x0 + 15):
                p[y][x] = col
        for x in range(x0 + 3, x0 + 13, 3):
            p[1][x] = p[2][x] = p[13][x] = p[14][x] = BLACK
        text = str(i + 1)
        x = x0 + 8 - (4 * len(text) - 1) // 2
        for ch in text:
            bits = digits[ch]
            for k, b in enumerate(bits):
                if b == '1':
                    p[5 + k // 3][x + k % 3] = WHITE
            x += 4
    return bmp4(p)


open('toolbar.bmp', 'wb').write(toolbar())
open('info.ico', 'wb').write(info(False))
open('info_hot.ico', 'wb').write(info(True))
for name in ('idle', 'passed', 'running', 'failed', 'unused'):
    open('state_%s.ico' % name, 'wb').write(state(name))
