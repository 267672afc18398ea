#!/usr/bin/env python3
"""Draws the pictures of the QUELD libraries (run once in this folder; the
outputs are committed): the toolbars of QueldRig, QueldModbusRig and ModbusRig, the
port dialog's information icons and the segments' hand cursor."""
import struct

# Windows' 16 standard colours, by index.
COLOURS = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
K, DRED, DGREEN, GREY, LGREY, RED, GREEN, YELLOW, BLUE, CYAN, WHITE = 0, 1, 2, 8, 7, 9, 10, 11, 12, 14, 15
CLEAR = None  # transparent in icons and cursors


def grid(w, h, fill):
    return [[fill] * w for _ in range(h)]


def box(g, x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            g[y][x] = c


def rows_4bit(g):
    """Bottom-up rows of a 4-bit DIB, each padded to 32 bits."""
    out = bytearray()
    for row in reversed(g):
        line = bytearray()
        for x in range(0, len(row), 2):
            hi = row[x] or 0
            lo = (row[x + 1] or 0) if x + 1 < len(row) else 0
            line.append(hi << 4 | lo)
        out += line + b'\0' * (-len(line) % 4)
    return out


def rows_mask(g, bit):
    """Bottom-up rows of a 1-bit plane: bit(pixel) gives 1 or 0."""
    out = bytearray()
    for row in reversed(g):
        line = bytearray((len(row) + 7) // 8)
        for x, p in enumerate(row):
            if bit(p):
                line[x // 8] |= 0x80 >> (x % 8)
        out += line + b'\0' * (-len(line) % 4)
    return out


def palette(cols):
    return b''.join(bytes((b, g, r, 0)) for r, g, b in cols)


def bitmap(g):
    w, h = len(g[0]), len(g)
    bits = rows_4bit(g)
    head = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 4, 0, len(bits), 2835, 2835, 16, 0)
    start = 14 + len(head) + 64
    return b'BM' + struct.pack('<IHHI', start + len(bits), 0, 0, start) + head + palette(COLOURS) + bits


def icon(g):
    w = len(g)
    xor, mask = rows_4bit(g), rows_mask(g, lambda p: p is CLEAR)
    image = struct.pack('<IiiHHIIiiII', 40, w, 2 * w, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image += palette(COLOURS) + xor + mask
    return struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', w, w, 16, 0, 1, 4, len(image), 22) + image


def cursor(g, hot):
    """A monochrome cursor: CLEAR transparent, K black, anything else white."""
    w = len(g)
    xor = rows_mask(g, lambda p: p is not CLEAR and p != K)
    mask = rows_mask(g, lambda p: p is CLEAR)
    image = struct.pack('<IiiHHIIiiII', 40, w, 2 * w, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    image += palette([(0, 0, 0), (255, 255, 255)]) + xor + mask
    return struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', w, w, 0, 0, hot[0], hot[1], len(image), 22) + image


def digit_glyph(g, x, y, segs, c):
    """A 5 x 9 seven-segment glyph at (x, y) with the lit segments 'abcdefg'."""
    parts = {'a': (1, 0, 3, 0), 'b': (4, 1, 4, 3), 'c': (4, 5, 4, 7), 'd': (1, 8, 3, 8),
             'e': (0, 5, 0, 7), 'f': (0, 1, 0, 3), 'g': (1, 4, 3, 4)}
    for s in segs:
        x0, y0, x1, y1 = parts[s]
        box(g, x + x0, y + y0, x + x1, y + y1, c)


def full_test_button(g, x):
    """An 8 and a tick."""
    digit_glyph(g, x + 2, 3, 'abcdefg', RED)
    for k in range(3):
        g[10 + k][x + 9 + k] = DGREEN
        g[12 - k * 2][x + 12 + k] = DGREEN
        g[11 - k * 2][x + 12 + k] = DGREEN


def sheet_of_lines_button(g, x):
    """A sheet of lines: a configuration."""
    box(g, x + 2, 3, x + 13, 12, WHITE)
    for y in (5, 7, 9, 11):
        box(g, x + 4, y, x + 11, y, BLUE)


def display_test_buttons(g, x):
    """The display test (2 and 3), then the manual test (1 and a pointer)."""
    digit_glyph(g, x + 2, 3, 'abcdeg', RED)
    digit_glyph(g, x + 9, 3, 'abcdg', RED)
    digit_glyph(g, x + 18, 3, 'bc', RED)
    for k in range(6):
        box(g, x + 24 + k // 2, 6 + k, x + 25 + k // 2, 6 + k, K)


def modbus_toolbar():
    """Full test, show configuration, display test, manual test; six spare."""
    g = grid(160, 16, LGREY)
    full_test_button(g, 0)
    sheet_of_lines_button(g, 16)
    display_test_buttons(g, 32)
    return g


def crc_toolbar():
    """Manual message entry: hexadecimal bytes with a check mark; nine spare."""
    g = grid(160, 16, LGREY)
    box(g, 1, 4, 14, 11, WHITE)
    for x in (2, 7, 12):
        box(g, x, 6, x + 1, 9, BLUE)
    for k in range(3):
        g[13 - k][10 + k] = DGREEN
    return g


def ascii_toolbar():
    """QueldRig's nine tests: full test, setting, current configuration,
    display test, manual test, upload, download, clearing, file manager;
    one spare."""
    g = grid(160, 16, LGREY)
    full_test_button(g, 0)
    box(g, 18, 3, 29, 12, WHITE)                        # setting: a sheet and a pen
    for k in range(7):
        g[11 - k][21 + k] = BLUE
    sheet_of_lines_button(g, 32)                        # current configuration
    display_test_buttons(g, 48)
    for i, up in ((5, True), (6, False)):               # upload, download: a sheet and an arrow
        x = 16 * i
        box(g, x + 2, 2, x + 9, 13, WHITE)
        for k in range(4):
            y = 4 + k if up else 11 - k
            box(g, x + 12 - k, y, x + 12 + k, y, DGREEN)
        box(g, x + 11, 7, x + 13, 12 if up else 4, DGREEN)
    box(g, 114, 3, 125, 12, WHITE)                      # clearing: a sheet crossed out
    for k in range(10):
        g[3 + k][115 + k] = RED
        g[12 - k][115 + k] = RED
    box(g, 129, 5, 142, 13, YELLOW)                     # file manager: a folder
    box(g, 129, 3, 134, 4, YELLOW)
    return g


def info_icon(hot):
    g = grid(32, 32, CLEAR)
    for y in range(32):
        for x in range(32):
            if (x - 15.5) ** 2 + (y - 15.5) ** 2 < 196:
                g[y][x] = CYAN if hot else BLUE
    box(g, 14, 7, 17, 10, WHITE)
    box(g, 14, 13, 17, 25, WHITE)
    return g


def hand_cursor():
    """A pointing finger, hot spot at its tip."""
    g = grid(32, 32, CLEAR)
    box(g, 6, 1, 9, 13, K)                  # finger
    box(g, 7, 2, 8, 13, WHITE)
    box(g, 4, 12, 17, 23, K)                # palm with the folded fingers
    box(g, 5, 13, 16, 22, WHITE)
    for x in (10, 13):
        box(g, x, 13, x, 17, K)
    return g


open('toolbar_modbus.bmp', 'wb').write(bitmap(modbus_toolbar()))
open('toolbar_crc.bmp', 'wb').write(bitmap(crc_toolbar()))
open('toolbar_ascii.bmp', 'wb').write(bitmap(ascii_toolbar()))
open('info.ico', 'wb').write(icon(info_icon(False)))
open('info_hot.ico', 'wb').write(icon(info_icon(True)))
open('segment.cur', 'wb').write(cursor(hand_cursor(), (7, 1)))
