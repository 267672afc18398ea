#!/usr/bin/env python3
"""Draws VorkRig's toolbar strip and the information icons of its port and
start dialogs (run once; the outputs are committed)."""
import struct

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, DARK_BLUE, GREY, SILVER, RED, GREEN, YELLOW, BLUE, CYAN, WHITE = 0, 4, 8, 7, 9, 10, 11, 12, 14, 15


def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def rows_4bit(pixels, w):
    """Bottom-up rows of 4-bit pixels, each padded to 4 bytes."""
    out = b""
    for row in reversed(pixels):
        data = bytes((row[x] << 4) | (row[x + 1] if x + 1 < w else 0) for x in range(0, w, 2))
        out += data + b"\0" * ((4 - len(data) % 4) % 4)
    return out


def bmp(pixels):
    h, w = len(pixels), len(pixels[0])
    bits = rows_4bit(pixels, w)
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(bits), 2835, 2835, 16, 16)
    offset = 14 + len(header) + 64
    return b"BM" + struct.pack("<IHHI", offset + len(bits), 0, 0, offset) + header + palette_bytes() + bits


def ico(pixels, mask):
    h, w = len(pixels), len(pixels[0])
    xor = rows_4bit(pixels, w)
    andbits = b""
    for row in reversed(mask):
        bits = 0
        data = bytearray()
        for x in range(w):
            bits = (bits << 1) | (0 if row[x] else 1)
            if x % 8 == 7:
                data.append(bits)
                bits = 0
        andbits += bytes(data) + b"\0" * ((4 - len(data) % 4) % 4)
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 4, 0, len(xor) + len(andbits), 0, 0, 16, 0)
    image = header + palette_bytes() + xor + andbits
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", w, h, 16, 0, 1, 4, len(image), 22) + image


def canvas(w, h, c):
    return [[c] * w for _ in range(h)]


def rect(p, x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            p[y][x] = c


# A 3 x 5 pixel font for the marks on pictures.
FONT = {
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", ".##", "..#", "###"],
    "+": ["...", ".#.", "###", ".#.", "..."], "-": ["...", "...", "###", "...", "..."],
    "A": [".#.", "#.#", "###", "#.#", "#.#"], "B": ["##.", "#.#", "##.", "#.#", "##."],
    "I": ["###", ".#.", ".#.", ".#.", "###"], "J": ["..#", "..#", "..#", "#.#", ".#."],
    "P": ["##.", "#.#", "##.", "#..", "#.."], "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"], "E": ["###", "#..", "##.", "#..", "###"],
    "L": ["#..", "#..", "#..", "#..", "###"], "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "Z": ["###", "..#", ".#.", "#..", "###"], "W": ["#.#", "#.#", "#.#", "###", "#.#"],
    " ": ["...", "...", "...", "...", "..."],
}


def text(p, x, y, s, c):
    for ch in s:
        for dy, row in enumerate(FONT[ch]):
            for dx, bit in enumerate(row):
                if bit == "#":
                    p[y + dy][x + dx] = c
        x += 4


def frame(p, x0, y0, x1, y1, c):
    rect(p, x0, y0, x1, y0, c)
    rect(p, x0, y1, x1, y1, c)
    rect(p, x0, y0, x0, y1, c)
    rect(p, x1, y0, x1, y1, c)


# Toolbar: ten 16 x 16 images, one per test (the tenth for the link).
GLYPHS = [
    (GREEN, "play"), (BLUE, "gear"), (CYAN, "eye"), (GREEN, "check"), (YELLOW, "hand"),
    (BLUE, "up"), (BLUE, "down"), (RED, "cross"), (GREY, "file"), (DARK_BLUE, "link"),
]


def glyph(p, ox, colour, kind):
    rect(p, ox + 1, 1, ox + 14, 14, SILVER)
    if kind == "play":
        for i in range(8):
            rect(p, ox + 4 + i // 2, 4 + i // 2, ox + 4 + i // 2, 11 - i // 2, colour)
    elif kind == "up":
        for i in range(5):
            rect(p, ox + 7 - i, 3 + i, ox + 8 + i, 3 + i, colour)
        rect(p, ox + 6, 8, ox + 9, 12, colour)
    elif kind == "down":
        rect(p, ox + 6, 3, ox + 9, 7, colour)
        for i in range(5):
            rect(p, ox + 3 + i, 8 + i, ox + 12 - i, 8 + i, colour)
    elif kind == "cross":
        for i in range(9):
            rect(p, ox + 3 + i, 3 + i, ox + 4 + i, 3 + i, colour)
            rect(p, ox + 11 - i, 3 + i, ox + 12 - i, 3 + i, colour)
    elif kind == "check":
        for i in range(4):
            rect(p, ox + 3 + i, 8 + i, ox + 3 + i, 9 + i, colour)
        for i in range(6):
            rect(p, ox + 7 + i, 10 - i, ox + 7 + i, 11 - i, colour)
    else:
        rect(p, ox + 4, 4, ox + 11, 11, colour)
        rect(p, ox + 6, 6, ox + 9, 9, WHITE if kind != "file" else SILVER)


def toolbar():
    p = canvas(160, 16, SILVER)
    for i, (colour, kind) in enumerate(GLYPHS):
        glyph(p, 16 * i, colour, kind)
    return p


def info_icon(colour):
    p = canvas(32, 32, BLACK)
    m = [[0] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            if (x - 15.5) ** 2 + (y - 15.5) ** 2 <= 14.5 ** 2:
                p[y][x] = colour
                m[y][x] = 1
    rect(p, 14, 7, 17, 10, WHITE)
    rect(p, 14, 13, 17, 24, WHITE)
    rect(p, 12, 23, 19, 24, WHITE)
    return p, m


if __name__ == "__main__":
    with open("toolbar.bmp", "wb") as f:
        f.write(bmp(toolbar()))
    for name, colour in (("info.ico", DARK_BLUE), ("info_hot.ico", BLUE)):
        pixels, mask = info_icon(colour)
        with open(name, "wb") as f:
            f.write(ico(pixels, mask))
