#!/usr/bin/env python3
"""Draws the built-in skin image, resources/skin.png (128 x 128, 8-bit RGBA, straight alpha).

Usage: tools/gen_skin_png.py [output.png]

The rectangles follow resources/skin.txt: the active caption and frame pieces at x 0..54, the
inactive ones at x 55..109 (both y 0..18), the pushed caption pieces at y 19..33, the scroll bar
pieces at x 56..113, y 19..29, and the see-through background from y 38 down. Only the standard
library is used; the output is byte-for-byte reproducible.
"""
import os
import struct
import sys
import zlib

SIZE = 128
FRAME_ALPHA = 230

img = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]


def put(x, y, rgb, alpha=FRAME_ALPHA):
    img[y][x] = (rgb[0], rgb[1], rgb[2], alpha)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


ACTIVE = {"top": (88, 128, 186), "bottom": (38, 68, 124), "glyph": (240, 244, 250),
          "close": (196, 72, 64), "frame": [(28, 46, 84), (58, 92, 146), (92, 130, 184)]}
INACTIVE = {"top": (176, 180, 186), "bottom": (128, 132, 140), "glyph": (236, 238, 240),
            "close": (160, 150, 150), "frame": [(84, 88, 96), (128, 132, 140), (164, 168, 176)]}


def caption_column(look, y, pushed):
    # 15 rows: a vertical gradient, reversed and darkened when the piece is pressed.
    t = y / 14.0
    if pushed:
        return mix(mix(look["bottom"], look["top"], t), (0, 0, 0), 0.18)
    return mix(look["top"], look["bottom"], t)


def fill_caption(look, x0, y0, w, pushed=False, base=None):
    for y in range(15):
        c = caption_column(look, y, pushed)
        if base is not None:
            c = mix(c, base, 0.55)
        for x in range(w):
            put(x0 + x, y0 + y, c)


def glyph_menu(look, x0, y0, shift):
    for row in (4, 7, 10):
        for x in range(4, 11):
            put(x0 + x + shift, y0 + row + shift, look["glyph"])


def glyph_min(look, x0, y0, shift):
    for y in (9, 10):
        for x in range(3, 9):
            put(x0 + x + shift, y0 + y + shift, look["glyph"])


def glyph_max(look, x0, y0, shift):
    for x in range(2, 10):
        for y in range(3, 11):
            edge = x in (2, 9) or y in (3, 4, 10)
            if edge:
                put(x0 + x + shift, y0 + y + shift, look["glyph"])


def glyph_close(look, x0, y0, shift):
    for i in range(7):
        for dx in (0, 1):
            put(x0 + 4 + i + dx + shift, y0 + 4 + i + shift, look["glyph"])
            put(x0 + 10 - i + dx + shift, y0 + 4 + i + shift, look["glyph"])


def draw_caption(look, x0):
    fill_caption(look, x0, 0, 15)                       # menu
    glyph_menu(look, x0, 0, 0)
    fill_caption(look, x0 + 15, 0, 1)                   # caption-left/center/right
    fill_caption(look, x0 + 16, 0, 12)                  # min
    glyph_min(look, x0 + 16, 0, 0)
    fill_caption(look, x0 + 28, 0, 12)                  # max
    glyph_max(look, x0 + 28, 0, 0)
    fill_caption(look, x0 + 40, 0, 15, base=look["close"])
    glyph_close(look, x0 + 40, 0, 0)
    # Softened outer corners of the caption bar.
    for (x, y) in ((x0, 0), (x0 + 54, 0)):
        r, g, b, _ = img[y][x]
        img[y][x] = (r, g, b, 96)


def draw_frame(look, x0):
    # Row 15 holds the side borders (3 pixels each), rows 16..18 the bottom border; the shade
    # darkens towards the window's outer edge.
    for y in range(15, 19):
        for x in range(55):
            d = min(x, 54 - x) if y == 15 else min(x, 54 - x, 18 - y)
            put(x0 + x, y, look["frame"][min(d, 2)])


def draw_pushed_caption(look):
    fill_caption(look, 15, 19, 1, pushed=True)
    fill_caption(look, 16, 19, 12, pushed=True)
    glyph_min(look, 16, 19, 1)
    fill_caption(look, 28, 19, 12, pushed=True)
    glyph_max(look, 28, 19, 1)
    fill_caption(look, 40, 19, 15, pushed=True, base=look["close"])
    glyph_close(look, 40, 19, 1)


BUTTON = (204, 214, 226)
BUTTON_PUSHED = (160, 176, 196)
BUTTON_EDGE = (110, 126, 150)
ARROW = (44, 60, 88)
TROUGH = (226, 232, 238)
THUMB = (120, 142, 176)
THUMB_PUSHED = (84, 106, 142)
THUMB_EDGE = (70, 90, 124)


def draw_arrow_button(x0, y0, up, pushed):
    shift = 1 if pushed else 0
    for y in range(10):
        for x in range(10):
            edge = x in (0, 9) or y in (0, 9)
            put(x0 + x, y0 + y, BUTTON_EDGE if edge else (BUTTON_PUSHED if pushed else BUTTON))
    for row in range(3):
        half = row if up else 2 - row
        for x in range(4 - half, 6 + half):
            put(x0 + x + shift, y0 + 4 + row + shift, ARROW)


def draw_thumb(y0, colour):
    # top end (2 rows), centre (1 row), bottom end (2 rows)
    for y in range(5):
        for x in range(10):
            edge = x in (0, 9) or y in (0, 4)
            alpha = FRAME_ALPHA
            if (y in (0, 4)) and x in (0, 9):
                alpha = 0
            put(104 + x, y0 + y, THUMB_EDGE if edge else colour, alpha)


def draw_scroll_bar():
    draw_arrow_button(56, 20, True, False)
    draw_arrow_button(68, 20, True, True)
    draw_arrow_button(80, 19, False, False)
    draw_arrow_button(92, 19, False, True)
    draw_thumb(19, THUMB)
    draw_thumb(24, THUMB_PUSHED)
    for x in range(10):
        put(104 + x, 29, mix(TROUGH, BUTTON_EDGE, 0.5) if x in (0, 9) else TROUGH, 200)


def noise(x, y):
    h = (x * 374761393 + y * 668265263) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return (h ^ (h >> 16)) & 0xFF


def draw_background():
    # One light colour whose alpha wanders between 184 and 230: a faint see-through texture.
    for y in range(38, SIZE):
        for x in range(SIZE):
            n = noise(x, y) + noise(x + 1, y) + noise(x, y + 1) + noise(x + 1, y + 1)
            put(x, y, (224, 236, 240), 184 + n * 46 // (4 * 255))


def write_png(path):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in img)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "resources", "skin.png")
    draw_caption(ACTIVE, 0)
    draw_caption(INACTIVE, 55)
    draw_frame(ACTIVE, 0)
    draw_frame(INACTIVE, 55)
    draw_pushed_caption(ACTIVE)
    draw_scroll_bar()
    draw_background()
    write_png(out)


if __name__ == "__main__":
    main()
