#!/usr/bin/env python3
"""Draws PanelRig's toolbar, port icons and wiring pictures (run once; the
outputs are committed)."""
import struct

# The 16-colour palette of the 4-bit bitmaps.
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, RED, GREEN, GREY, SILVER, BRIGHT_RED, BRIGHT_GREEN, YELLOW, BLUE, WHITE = 0, 1, 2, 8, 7, 9, 10, 11, 12, 15

# 5x7 font for the few labels of the pictures.
FONT = {
    '0': ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '4': ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    '5': ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    '6': ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    '7': ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'G': ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'X': ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    '+': ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    ' ': ["00000"] * 7,
}


class Canvas:
    def __init__(self, w, h, bg=WHITE):
        self.w, self.h = w, h
        self.p = [[bg] * w for _ in range(h)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = c

    def rect(self, x0, y0, x1, y1, c, fill=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                if edge:
                    self.dot(x, y, c)
                elif fill is not None:
                    self.dot(x, y, fill)

    def hline(self, x0, x1, y, c):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.dot(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.dot(x, y, c)

    def text(self, x, y, s, c, scale=1):
        for ch in s:
            rows = FONT.get(ch, FONT[' '])
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == '1':
                        for sy in range(scale):
                            for sx in range(scale):
                                self.dot(x + rx * scale + sx, y + ry * scale + sy, c)
            x += 6 * scale

    def bmp4(self):
        row = ((self.w + 1) // 2 + 3) & ~3
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            line = bytearray()
            for x in range(0, self.w, 2):
                a = self.p[y][x]
                b = self.p[y][x + 1] if x + 1 < self.w else 0
                line.append((a << 4) | b)
            line += b'\0' * (row - len(line))
            data += line
        pal = b''.join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
        hdr = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 4, 0, len(data), 2835, 2835, 16, 0)
        off = 14 + 40 + len(pal)
        return b'BM' + struct.pack('<IHHI', off + len(data), 0, 0, off) + hdr + pal + data


def toolbar():
    """13 buttons of 16 x 16, one per test of the Tests menu."""
    c = Canvas(208, 16, SILVER)
    for i in range(13):
        x = i * 16
        if i == 0:      # full test: a check mark
            for k in range(4):
                c.dot(x + 3 + k, y := 8 + k, GREEN)
                c.dot(x + 3 + k, y + 1, GREEN)
            for k in range(7):
                c.dot(x + 7 + k, 11 - k, GREEN)
                c.dot(x + 7 + k, 12 - k, GREEN)
        elif i in (1, 9, 10):   # uploads: an arrow down into a chip
            col = {1: BLUE, 9: RED, 10: GREEN}[i]
            c.vline(x + 8, 1, 8, col)
            for k in range(4):
                c.hline(x + 8 - k, x + 8 + k, 8 - k, col)
            c.rect(x + 3, 10, x + 13, 14, BLACK, GREY)
        elif i == 2:    # display: a screen with rows
            c.rect(x + 1, 3, x + 14, 12, BLACK, BRIGHT_GREEN)
            for yy in (5, 7, 9):
                c.hline(x + 3, x + 12, yy, BLACK)
        elif i == 3:    # backlight: a sun
            c.rect(x + 5, 5, x + 10, 10, YELLOW, YELLOW)
            for k in (1, 2):
                c.dot(x + 7, 4 - k, YELLOW); c.dot(x + 7, 11 + k, YELLOW)
                c.dot(x + 4 - k, 7, YELLOW); c.dot(x + 11 + k, 7, YELLOW)
        elif i == 4:    # LEDs: three dots
            for k, col in enumerate((BRIGHT_RED, BRIGHT_GREEN, YELLOW)):
                c.rect(x + 1 + 5 * k, 6, x + 4 + 5 * k, 9, BLACK, col)
        elif i == 5:    # speaker
            c.rect(x + 2, 6, x + 5, 9, BLACK, BLACK)
            for k in range(4):
                c.vline(x + 6 + k, 6 - k, 9 + k, BLACK)
            c.vline(x + 12, 4, 11, BLACK)
        elif i == 6:    # keyboard
            c.rect(x + 1, 4, x + 14, 12, BLACK, WHITE)
            for yy in (6, 8, 10):
                for xx in range(3, 13, 3):
                    c.dot(x + xx, yy, BLACK)
        elif i == 7:    # binary I/O: a square wave
            c.hline(x + 1, x + 4, 11, BLUE); c.vline(x + 4, 4, 11, BLUE); c.hline(x + 4, x + 8, 4, BLUE)
            c.vline(x + 8, 4, 11, BLUE); c.hline(x + 8, x + 12, 11, BLUE); c.vline(x + 12, 4, 11, BLUE)
        elif i == 8:    # analog: a ramp
            for k in range(12):
                c.dot(x + 2 + k, 13 - k, BLUE)
        elif i == 11:   # manual text: a pen
            for k in range(9):
                c.dot(x + 3 + k, 12 - k, BLACK)
                c.dot(x + 4 + k, 12 - k, BLACK)
        elif i == 12:   # manual LED: one LED and a hand-set mark
            c.rect(x + 4, 4, x + 11, 11, BLACK, BRIGHT_RED)
    return c.bmp4()


def binary_picture():
    """336 x 320: outputs Y0..Y7 of the terminal wired to inputs X0..X7."""
    c = Canvas(336, 320)
    c.rect(20, 20, 120, 300, BLACK, SILVER)
    c.rect(216, 20, 316, 300, BLACK, SILVER)
    for i in range(8):
        y = 40 + i * 33
        c.text(34, y - 3, "Y%d" % i, BLACK, 2)
        c.text(262, y - 3, "X%d" % i, BLACK, 2)
        c.rect(112, y, 120, y + 8, BLACK, YELLOW)
        c.rect(216, y, 224, y + 8, BLACK, YELLOW)
        for d in range(3):
            c.hline(121, 215, y + 3 + d, BLUE)
    return c.bmp4()


def analog_picture(n):
    """480 x 200: the potentiometer between +5V, input ADn and GND."""
    c = Canvas(480, 200)
    c.rect(300, 20, 460, 180, BLACK, SILVER)
    labels = ["+5V", "AD0", "AD1", "AD2", "AD3", "GND"]
    for i, lab in enumerate(labels):
        y = 34 + i * 26
        c.rect(292, y, 300, y + 8, BLACK, YELLOW)
        c.text(312, y - 3, lab, RED if lab == "AD%d" % n else BLACK, 2)
    # the potentiometer
    c.rect(80, 60, 120, 140, BLACK, WHITE)
    for k in range(50):
        c.dot(140 - k // 2, 70 + k, BLACK)
    top, bottom, wiper = 34 + 4, 34 + 5 * 26 + 4, 34 + (n + 1) * 26 + 4
    for d in range(2):
        c.vline(100 + d, top, 60, BLUE); c.hline(100, 291, top + d, BLUE)
        c.vline(100 + d, 140, bottom, BLUE); c.hline(100, 291, bottom + d, BLUE)
        c.hline(120, 200, 100 + d, BRIGHT_RED); c.vline(200 + d, min(100, wiper), max(100, wiper), BRIGHT_RED)
        c.hline(200, 291, wiper + d, BRIGHT_RED)
    return c.bmp4()


def icon(hot):
    """32 x 32 information icon of the port dialog (4-bit with AND mask)."""
    w = 32
    pix = [[None] * w for _ in range(w)]
    for y in range(w):
        for x in range(w):
            dx, dy = x - 15.5, y - 15.5
            if dx * dx + dy * dy < 14 * 14:
                pix[y][x] = BLUE if not hot else 14
    for y in range(7, 11):
        for x in range(14, 18):
            pix[y][x] = WHITE
    for y in range(13, 26):
        for x in range(14, 18):
            pix[y][x] = WHITE
    xor = bytearray()
    for y in range(w - 1, -1, -1):
        for x in range(0, w, 2):
            a = pix[y][x] or 0
            b = pix[y][x + 1] or 0
            xor.append((a << 4) | b)
    mask = bytearray()
    for y in range(w - 1, -1, -1):
        bits = bytearray(4)
        for x in range(w):
            if pix[y][x] is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    pal = b''.join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    hdr = struct.pack('<IiiHHIIiiII', 40, w, w * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    img = hdr + pal + xor + mask
    return struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', w, w, 16, 0, 1, 4, len(img), 22) + img


open('toolbar.bmp', 'wb').write(toolbar())
open('binary.bmp', 'wb').write(binary_picture())
for n in range(4):
    open('analog%d.bmp' % n, 'wb').write(analog_picture(n))
open('port.ico', 'wb').write(icon(False))
open('port_hot.ico', 'wb').write(icon(True))
