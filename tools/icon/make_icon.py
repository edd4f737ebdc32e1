#!/usr/bin/env python3
"""Draws vorn's icon (a terminal screen with a prompt) and writes it as a Windows .ico file.

Usage: make_icon.py OUTPUT.ico

The icon holds 16x16, 32x32 and 48x48 images, 32-bit with alpha, drawn from one vector-like
description so that every size stays crisp. Standard library only; the output is deterministic.
"""

import struct
import sys

SIZES = (16, 32, 48)

# Colours as (red, green, blue, alpha).
BEZEL = (0x5A, 0x62, 0x70, 0xFF)
BEZEL_EDGE = (0x2B, 0x30, 0x38, 0xFF)
SCREEN = (0x10, 0x16, 0x20, 0xFF)
TITLE = (0x3C, 0x8D, 0xD8, 0xFF)
PROMPT = (0x5C, 0xE0, 0x6E, 0xFF)
CURSOR = (0xE8, 0xE8, 0xE8, 0xFF)
CLEAR = (0, 0, 0, 0)


def inside_rounded(x, y, left, top, right, bottom, radius):
    """Whether pixel centre (x + .5, y + .5) lies inside the rounded rectangle [left, right) x [top, bottom)."""
    cx, cy = x + 0.5, y + 0.5
    if not (left <= cx < right and top <= cy < bottom):
        return False
    nx = min(max(cx, left + radius), right - radius)
    ny = min(max(cy, top + radius), bottom - radius)
    return (cx - nx) ** 2 + (cy - ny) ** 2 <= radius * radius


def draw(size):
    """Returns size rows of size (r, g, b, a) pixels, top row first."""
    s = size / 16.0
    pixels = [[CLEAR] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if inside_rounded(x, y, 0, 1 * s, size, 15 * s, 2 * s):
                pixels[y][x] = BEZEL_EDGE
            if inside_rounded(x, y, 0.6 * s, 1.6 * s, size - 0.6 * s, 14.4 * s, 1.5 * s):
                pixels[y][x] = BEZEL
            if 0.6 * s <= x + 0.5 < size - 0.6 * s and 1.6 * s <= y + 0.5 < 4 * s:
                pixels[y][x] = TITLE
            if 1.5 * s <= x + 0.5 < size - 1.5 * s and 4.5 * s <= y + 0.5 < 13.5 * s:
                pixels[y][x] = SCREEN

    def stroke(points, colour, width):
        # A polyline drawn by testing every pixel centre's distance to each segment.
        for y in range(size):
            for x in range(size):
                px, py = x + 0.5, y + 0.5
                for (ax, ay), (bx, by) in zip(points, points[1:]):
                    ax, ay, bx, by = ax * s, ay * s, bx * s, by * s
                    dx, dy = bx - ax, by - ay
                    t = ((px - ax) * dx + (py - ay) * dy) / float(dx * dx + dy * dy)
                    t = min(max(t, 0.0), 1.0)
                    qx, qy = ax + t * dx, ay + t * dy
                    if (px - qx) ** 2 + (py - qy) ** 2 <= (width * s / 2) ** 2:
                        pixels[y][x] = colour
                        break

    stroke([(3.5, 6.5), (6, 9), (3.5, 11.5)], PROMPT, 1.3)
    stroke([(7.5, 11.5), (11.5, 11.5)], CURSOR, 1.3)
    return pixels


def bitmap(size):
    """One icon image: BITMAPINFOHEADER, bottom-up BGRA colour rows, then the 1-bit AND mask."""
    rows = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            colour += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + bytes(colour) + bytes(mask)


def icon():
    images = [bitmap(size) for size in SIZES]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, image in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for image in images:
        out += image
    return bytes(out)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: make_icon.py OUTPUT.ico\n")
        return 2
    with open(sys.argv[1], "wb") as f:
        f.write(icon())
    return 0


if __name__ == "__main__":
    sys.exit(main())
