#!/usr/bin/env python3
"""Draws Velto01Kit's two wiring pictures of the fixture's switch (run once;
the outputs are committed): the switch to BIOS for the download, to RUN for
the serial number and the tests that follow."""
import struct

W, H = 240, 120
WHITE, BLACK, GREY, RED, GREEN, BLUE = (255, 255, 255), (0, 0, 0), (160, 160, 160), (200, 0, 0), (0, 150, 0), (0, 0, 190)


def bmp24(pix):
    row = (W * 3 + 3) & ~3
    data = bytearray()
    for y in range(H - 1, -1, -1):
        line = bytearray()
        for x in range(W):
            r, g, b = pix[y][x]
            line += bytes((b, g, r))
        data += line + b'\0' * (row - len(line))
    hdr = struct.pack('<IiiHHIIiiII', 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54) + hdr + data


def picture(lever_up):
    pix = [[WHITE] * W for _ in range(H)]

    def rect(x0, y0, x1, y1, c, fill=False):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if fill or y in (y0, y1) or x in (x0, x1):
                    pix[y][x] = c

    def line(x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i // n
            y = y0 + (y1 - y0) * i // n
            for d in (-1, 0, 1):
                pix[y][min(W - 1, max(0, x + d))] = c

    rect(10, 20, 110, 100, BLACK)          # the board
    rect(20, 30, 50, 50, GREY, True)       # the CPU
    rect(150, 30, 200, 90, BLACK)          # the switch
    rect(168, 20 if lever_up else 60, 182, 60 if lever_up else 100, RED if lever_up else GREEN, True)
    line(110, 40, 150, 40, BLUE)           # its two wires
    line(110, 80, 150, 80, BLUE)
    for k in range(3):                     # the board's RS-422 connectors
        rect(80, 60 + 12 * k, 100, 68 + 12 * k, BLACK, True)
    return bmp24(pix)


if __name__ == '__main__':
    open('wiring_bios.bmp', 'wb').write(picture(True))
    open('wiring_run.bmp', 'wb').write(picture(False))
