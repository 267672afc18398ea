#!/usr/bin/env python3
"""Draws Quillan's icons, cursor and bitmaps (run once; the outputs are committed)."""
import struct

def bmp24(w, h, pix):
    row = (w * 3 + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray()
        for x in range(w):
            r, g, b = pix(x, y)
            line += bytes((b, g, r))
        line += b'\0' * (row - len(line))
        data += line
    hdr = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return b'BM' + struct.pack('<IHHI', 14 + 40 + len(data), 0, 0, 54) + hdr + data

def icon_image(w, pix):
    # 32-bit colour DIB plus the AND mask, height doubled
    xor = bytearray()
    for y in range(w - 1, -1, -1):
        for x in range(w):
            r, g, b, a = pix(x, y)
            xor += bytes((b, g, r, a))
    mrow = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(w - 1, -1, -1):
        bits = bytearray(mrow)
        for x in range(w):
            if pix(x, y)[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    hdr = struct.pack('<IiiHHIIiiII', 40, w, w * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return hdr + xor + mask

def icofile(images, kind=1, hotspot=(0, 0)):
    out = struct.pack('<HHH', 0, kind, len(images))
    off = 6 + 16 * len(images)
    blobs = []
    for w, img in images:
        if kind == 1:
            out += struct.pack('<BBBBHHII', w, w, 0, 0, 1, 32, len(img), off)
        else:
            out += struct.pack('<BBBBHHII', w, w, 0, 0, hotspot[0], hotspot[1], len(img), off)
        off += len(img)
        blobs.append(img)
    return out + b''.join(blobs)

def tester_icon(w):
    def pix(x, y):
        s = w / 32.0
        cx, cy = x / s, y / s
        if 3 <= cx < 29 and 5 <= cy < 27:
            if 5 <= cx < 27 and 7 <= cy < 21:
                # a screen with a green tick
                if abs((cy - 17) + (cx - 12)) < 1.6 and 9 <= cx <= 13 or abs((cy - 17) - (cx - 12) * 0.8) < 1.6 and 12 <= cx <= 24:
                    return (40, 170, 40, 255)
                return (240, 248, 255, 255)
            return (40, 70, 140, 255)
        return (0, 0, 0, 0)
    return icon_image(w, pix)

def help_icon(hot):
    def pix(x, y):
        dx, dy = x - 15.5, y - 15.5
        if dx * dx + dy * dy < 13 * 13:
            q = ((abs(dx) < 2 and 4 < dy < 8) or
                 (abs(dx) < 2 and -2 < dy < 3) or
                 (6 < (dx * dx + (dy + 4) ** 2) ** 0.5 < 9 and dy < -2) or
                 (2 <= dx < 8 and -4 < dy < -1))
            if q:
                return (255, 255, 255, 255)
            return (0, 90, 200, 255) if not hot else (0, 150, 255, 255)
        return (0, 0, 0, 0)
    return icon_image(32, pix)

def hand_cursor():
    def pix(x, y):
        finger = 10 <= x <= 14 and 2 <= y <= 16
        palm = 7 <= x <= 24 and 14 <= y <= 28
        if finger or palm:
            edge = (x in (10, 14) and y <= 14) or x in (7, 24) or y in (2, 28)
            return (0, 0, 0, 255) if edge else (255, 255, 255, 255)
        return (0, 0, 0, 0)
    return icon_image(32, pix)

def logo(w, h, light):
    def pix(x, y):
        t = x / float(w)
        if light:
            base = (235 - int(20 * t), 240 - int(10 * t), 250)
        else:
            base = (20 + int(60 * t), 60 + int(80 * t), 160 + int(60 * t))
        # a stylised "Q"
        cx, cy = w / 2.0, h / 2.0
        rx, ry = h * 0.34, h * 0.34
        d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
        ring = 0.62 < d < 1.0
        tail = abs((y - cy) - (x - cx)) < 3 and x > cx + rx * 0.3 and x < cx + rx * 1.1
        if ring or tail:
            return (200, 215, 240) if light else (255, 255, 255)
        return base
    return bmp24(w, h, pix)

open('tester.ico', 'wb').write(icofile([(32, tester_icon(32)), (16, tester_icon(16))]))
open('tester_small.ico', 'wb').write(icofile([(16, tester_icon(16))]))
open('help.ico', 'wb').write(icofile([(32, help_icon(False))]))
open('help_hot.ico', 'wb').write(icofile([(32, help_icon(True))]))
open('hand.cur', 'wb').write(icofile([(32, hand_cursor())], kind=2, hotspot=(12, 2)))
open('about_logo.bmp', 'wb').write(logo(96, 96, False))
open('view_logo.bmp', 'wb').write(logo(160, 82, True))
