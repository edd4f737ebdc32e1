#!/usr/bin/env python3
"""Draws the example skin "slate": slate.png (64 x 64, RGBA) and its definition slate.txt.

Usage: make_slate.py [DIR]   (the files go to DIR, this script's directory by default)
Layout of the image: row 0..15 the caption pieces (active), 16..31 the same inactive, 32..35 the
borders, 36..47 the scroll bar, 48..63 the background texture.
"""
import os
import struct
import sys
import zlib

W = H = 64
px = [[(0, 0, 0, 0)] * W for _ in range(H)]


def fill(x, y, w, h, c):
    for j in range(y, y + h):
        for i in range(x, x + w):
            px[j][i] = c


ACTIVE, INACTIVE, PUSH = (52, 70, 92, 240), (90, 98, 110, 230), (30, 44, 62, 250)
for y0, c in ((0, ACTIVE), (16, INACTIVE)):
    fill(0, y0, 16, 16, c)                      # menu
    fill(4, y0 + 6, 8, 2, (220, 230, 240, 255))  # its bar
    fill(16, y0, 2, 16, c)                       # caption pieces
    fill(18, y0, 14, 16, c)                      # min
    fill(21, y0 + 11, 8, 2, (220, 230, 240, 255))
    fill(32, y0, 14, 16, c)                      # max
    fill(35, y0 + 4, 8, 8, (220, 230, 240, 255))
    fill(37, y0 + 6, 4, 4, c)
    fill(46, y0, 16, 16, (150, 60, 60, 240) if c == ACTIVE else c)  # close
    fill(50, y0 + 7, 8, 2, (240, 230, 230, 255))
fill(0, 32, 4, 4, ACTIVE)     # borders, active
fill(4, 32, 4, 4, INACTIVE)   # borders, inactive
fill(8, 32, 4, 4, PUSH)       # pushed caption
fill(0, 36, 12, 12, (70, 84, 100, 230))   # scroll arrow
fill(4, 40, 4, 4, (220, 230, 240, 255))
fill(12, 36, 12, 12, (40, 50, 64, 240))   # pushed arrow
fill(24, 36, 12, 1, (60, 66, 76, 200))    # trough
fill(36, 36, 12, 3, (120, 140, 160, 240))  # thumb
for j in range(48, 64):
    for i in range(64):
        a = 200 + ((i * 7 + j * 13) % 31)
        px[j][i] = (28, 32, 38, a)


def png(path):
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in px)
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


DEFINITION = """# The example skin "slate" (drawn by make_slate.py): a dark caption and thin borders.
image: slate.png;
background.active: 0 48 64 16 repeat repeat;
menu.active: 0 0 16 16; menu.inactive: 0 16 16 16;
caption-left.active: 16 0 1 16; caption-left.inactive: 16 16 1 16;
caption-center.active: 16 0 2 16 repeat repeat; caption-center.inactive: 16 16 2 16 repeat repeat;
caption-center.push: 8 32 4 4 repeat repeat;
caption-right.active: 17 0 1 16; caption-right.inactive: 17 16 1 16;
min.active: 18 0 14 16; min.inactive: 18 16 14 16;
max.active: 32 0 14 16; max.inactive: 32 16 14 16;
close.active: 46 0 16 16; close.inactive: 46 16 16 16;
frame-right-top.active: 0 32 4 1; frame-right-top.inactive: 4 32 4 1;
frame-right-center.active: 0 32 4 1 repeat repeat; frame-right-center.inactive: 4 32 4 1 repeat repeat;
frame-right-bottom.active: 0 32 4 1; frame-right-bottom.inactive: 4 32 4 1;
frame-bottom-right.active: 0 32 4 4; frame-bottom-right.inactive: 4 32 4 4;
frame-bottom-center.active: 0 32 1 4 repeat repeat; frame-bottom-center.inactive: 4 32 1 4 repeat repeat;
frame-bottom-left.active: 0 32 4 4; frame-bottom-left.inactive: 4 32 4 4;
frame-left-bottom.active: 0 32 4 1; frame-left-bottom.inactive: 4 32 4 1;
frame-left-center.active: 0 32 4 1 repeat repeat; frame-left-center.inactive: 4 32 4 1 repeat repeat;
frame-left-top.active: 0 32 4 1; frame-left-top.inactive: 4 32 4 1;
vscroll-up.active: 0 36 12 12; vscroll-up.push: 12 36 12 12;
vscroll-background.active: 24 36 12 1 repeat repeat;
vscroll-bar-top.active: 36 36 12 1;
vscroll-bar-center.active: 36 37 12 1 repeat repeat;
vscroll-bar-bottom.active: 36 38 12 1;
vscroll-down.active: 0 36 12 12; vscroll-down.push: 12 36 12 12;
"""


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    png(os.path.join(out, "slate.png"))
    with open(os.path.join(out, "slate.txt"), "w", newline="\n") as f:
        f.write(DEFINITION)


if __name__ == "__main__":
    main()
