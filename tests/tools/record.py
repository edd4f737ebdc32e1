#!/usr/bin/env python3
"""Records what a program writes to a pseudo-terminal, for the replay fixtures of vorn-screen.

usage: record.py [--size COLSxROWS] [--keys TEXT] [--after SECONDS] [--stop SECONDS] OUTPUT -- COMMAND...

Runs COMMAND on a pseudo-terminal of the given size with TERM=xterm, types TEXT (Python escapes)
after the given delay, and saves every byte it writes until it exits, or until --stop seconds,
when it is killed and the recording ends at that point.
"""
import argparse
import os
import pty
import select
import signal
import struct
import sys
import termios
import fcntl
import time


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--size", default="80x24")
    p.add_argument("--keys", default="")
    p.add_argument("--after", type=float, default=0.5)
    p.add_argument("--stop", type=float, default=0.0)
    p.add_argument("output")
    p.add_argument("command", nargs=argparse.REMAINDER)
    a = p.parse_args()
    cmd = a.command[1:] if a.command and a.command[0] == "--" else a.command
    cols, rows = (int(x) for x in a.size.split("x"))
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm"
        os.environ["LANG"] = os.environ.get("LANG", "C.UTF-8")
        os.execvp(cmd[0], cmd)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
    keys = a.keys.encode("latin-1").decode("unicode_escape").encode("utf-8")
    start = time.time()
    out = bytearray()
    typed = not keys
    while True:
        now = time.time() - start
        if not typed and now >= a.after:
            os.write(fd, keys)
            typed = True
        if a.stop and now >= a.stop:
            os.kill(pid, signal.SIGKILL)
            break
        r, _, _ = select.select([fd], [], [], 0.05)
        if r:
            try:
                chunk = os.read(fd, 4096)
            except OSError:
                break
            if not chunk:
                break
            out += chunk
    os.waitpid(pid, 0)
    with open(a.output, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
