#!/usr/bin/env python3
"""Draws Vork01Kit's result icons (untested, running, passed, failed) and the
module test's help button icons (run once; the outputs are committed).  The
icon writer is VorkRig's."""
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

if __name__ == "__main__":
    for name, data in (("passed.ico", disc(img.GREEN, TICK)), ("failed.ico", disc(img.RED, CROSS)),
                       ("untested.ico", disc(img.GREY, [])), ("running.ico", disc(img.YELLOW, DOT)),
                       ("help.ico", disc(img.BLUE, QUERY)), ("help_hot.ico", disc(img.CYAN, QUERY))):
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
