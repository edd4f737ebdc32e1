#!/usr/bin/env python3
"""A program in raw mode that asks for mouse reports (modes 1000 and 1006), parks the cursor on
COLUMN ROW (1-based) and writes the bytes it reads up to the end of the first release report
(ESC [ < ... m) to OUT. Usage: mousereport.py OUT COLUMN ROW"""
import os
import sys
import termios
import tty


def main():
    out, column, row = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    saved = termios.tcgetattr(0)
    tty.setraw(0)
    try:
        os.write(1, b"\033[?1000h\033[?1006h\033[%d;%dH" % (row, column))
        got = b""
        while b"m" not in got:
            chunk = os.read(0, 64)
            if not chunk:
                break
            got += chunk
    finally:
        os.write(1, b"\033[?1006l\033[?1000l")
        termios.tcsetattr(0, termios.TCSADRAIN, saved)
    with open(out + ".part", "wb") as f:
        f.write(got)
    os.rename(out + ".part", out)


main()
