#!/usr/bin/env python3
"""Draws the HELDA and ZABLE libraries' port-dialog information icons and the
unit pictures of the configuration forms: the module with its terminal block
and the configuration jumper's place (run once; the outputs are committed).
The image writer is VorkRig's."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location("vorkimages", os.path.join(HERE, "../../../vork/vorkrig/res/make-images.py"))
img = importlib.util.module_from_spec(found)
found.loader.exec_module(img)
BLACK, GREY, SILVER, WHITE, RED, GREEN, YELLOW, BLUE, DARK_BLUE = (img.BLACK, img.GREY, img.SILVER, img.WHITE, img.RED,
                                                                   img.GREEN, img.YELLOW, img.BLUE, img.DARK_BLUE)
DARK_GREEN = 2

def unit(name, marks):
    """The module seen from the front: the case with its name plate, the
    board's jumper field (three pins, the cap on pins 1 and 2, an arrow to
    it) and the terminal block along the bottom, one screw and mark per
    terminal."""
    p = img.canvas(120, 90, SILVER)
    img.rect(p, 6, 4, 113, 62, WHITE)
    img.frame(p, 6, 4, 113, 62, BLACK)
    img.rect(p, 7, 5, 112, 13, DARK_BLUE)
    img.text(p, 10, 7, name, WHITE)
    # The jumper field on the board: the pins, and the cap over them.
    img.rect(p, 64, 22, 104, 52, DARK_GREEN)
    img.frame(p, 64, 22, 104, 52, BLACK)
    img.text(p, 67, 25, "JP", WHITE)
    for x in (74, 82, 90):
        img.rect(p, x, 34, x + 3, 37, YELLOW)
    img.rect(p, 72, 31, 87, 40, BLACK)
    img.rect(p, 74, 33, 85, 38, GREY)
    for x, mark in ((74, "1"), (82, "2"), (90, "3")):
        img.text(p, x, 44, mark, WHITE)
    # The arrow to the jumper.
    img.rect(p, 30, 35, 60, 36, RED)
    for i in range(5):
        img.rect(p, 56 + i, 31 + i, 56 + i, 40 - i, RED)
    # The terminal block.
    img.rect(p, 6, 64, 113, 85, GREEN)
    img.frame(p, 6, 64, 113, 85, BLACK)
    step = 106 // len(marks)
    for i, mark in enumerate(marks):
        cx = 8 + step * i + step // 2
        img.rect(p, cx - 4, 66, cx + 4, 74, GREY)
        img.frame(p, cx - 4, 66, cx + 4, 74, BLACK)
        img.rect(p, cx - 3, 70, cx + 3, 70, BLACK)
        img.text(p, cx - 2 * len(mark) + 1, 78, mark, WHITE)
    return p


def info_icon(colour):
    p = img.canvas(16, 16, BLACK)
    m = [[0] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 7.2 ** 2:
                p[y][x] = colour
                m[y][x] = 1
    img.rect(p, 7, 3, 8, 4, WHITE)
    img.rect(p, 7, 6, 8, 11, WHITE)
    img.rect(p, 6, 11, 9, 12, WHITE)
    return p, m


if __name__ == "__main__":
    for name, colour in (("info.ico", DARK_BLUE), ("info_hot.ico", BLUE)):
        pixels, mask = info_icon(colour)
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(img.ico(pixels, mask))
    for name, title, marks in (("helda_unit.bmp", "HELDA", ["+", "-", "A", "B", "T1", "T2"]),
                               ("zable_unit.bmp", "ZABLE", ["+", "-", "A", "B", "I0", "I1", "I2", "I3"])):
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(img.bmp(unit(title, marks)))
