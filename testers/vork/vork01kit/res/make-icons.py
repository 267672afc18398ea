#!/usr/bin/env python3
"""Draws Vork01Kit's result icons (untested, running, passed, failed), the
module test's help button icons and the settings' picture of the module board
(run once; the outputs are committed).  The image writer is VorkRig's."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location("vorkimages", os.path.join(HERE, "../../vorkrig/res/make-images.py"))
img = importlib.util.module_from_spec(found)
found.loader.exec_module(img)


def disc(colour, mark):
    p = img.canvas(16, 16, img.BLACK)
    m = [[0] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56:
                p[y][x] = colour
                m[y][x] = 1
    for x, y in mark:
        p[y][x] = img.WHITE
    return img.ico(p, m)


TICK = [(4, 8), (5, 9), (6, 10), (7, 9), (8, 8), (9, 7), (10, 6), (11, 5), (5, 8), (6, 9), (7, 8), (8, 7)]
CROSS = [(i, i) for i in range(4, 12)] + [(i, 15 - i) for i in range(4, 12)]
DOT = [(x, y) for x in range(6, 10) for y in range(6, 10)]
QUERY = [(6, 4), (7, 3), (8, 3), (9, 4), (9, 5), (8, 6), (7, 7), (7, 8), (7, 11), (7, 12)]

def board():
    """The module board: the four input sockets A3 to A0 from the top, each
    with its two contacts, and the write-enable jumper below them (the cap
    on its two pins, marked WE)."""
    p = img.canvas(100, 286, img.SILVER)
    img.rect(p, 2, 2, 97, 283, 2)  # the board, dark green
    img.frame(p, 2, 2, 97, 283, img.BLACK)
    for i, name in enumerate(("A3", "A2", "A1", "A0")):
        y = 12 + 52 * i
        img.rect(p, 30, y, 88, y + 36, img.BLACK)
        img.rect(p, 32, y + 2, 86, y + 34, img.GREY)
        for cy in (y + 8, y + 24):
            img.rect(p, 52, cy, 66, cy + 4, img.YELLOW)
        img.text(p, 10, y + 15, name, img.WHITE)
    y = 230
    img.text(p, 10, y + 14, "WE", img.WHITE)
    for x in (40, 50):
        img.rect(p, x, y + 14, x + 4, y + 18, img.YELLOW)
    img.rect(p, 37, y + 8, 57, y + 24, img.BLACK)
    img.rect(p, 39, y + 10, 55, y + 22, img.RED)
    return p


if __name__ == "__main__":
    with open(os.path.join(HERE, "board.bmp"), "wb") as f:
        f.write(img.bmp(board()))
    for name, data in (("passed.ico", disc(img.GREEN, TICK)), ("failed.ico", disc(img.RED, CROSS)),
                       ("untested.ico", disc(img.GREY, [])), ("running.ico", disc(img.YELLOW, DOT)),
                       ("help.ico", disc(img.BLUE, QUERY)), ("help_hot.ico", disc(img.CYAN, QUERY))):
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
