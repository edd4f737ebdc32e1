#!/usr/bin/env python3
"""Drives one vorn window with a seeded random mix of real X events and shell output (soak.sh).

Usage: soak.py MINUTES SEED WORKDIR PID
WORKDIR holds the shells' files; PID is vorn's process. Every action goes to WORKDIR/actions.log
before it is done, so the log of a failed run ends with the action that broke it. Every minute
the shell is asked to answer a mark (a line appended to WORKDIR/marks) within 10 seconds. Exit
status 0 when every mark was answered and vorn ran to the end; 1 on a crash; 2 on a hang or an
unanswered mark.
"""
import os
import random
import re
import subprocess
import sys
import time

MARK_SECONDS = 10
MAX_SESSIONS = 6
LIB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e")


class Crash(Exception):
    pass


class Hang(Exception):
    pass


def run(*args, timeout=20):
    try:
        return subprocess.run(args, capture_output=True, text=True, timeout=timeout).stdout
    except subprocess.TimeoutExpired:
        return ""


def xdo(*args):
    run("xdotool", *[str(a) for a in args])


class Process:
    """The figures of one process read from /proc."""

    def __init__(self, pid):
        self.pid = pid

    def alive(self):
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                return f.read().split(") ")[1][0] not in "ZX"
        except OSError:
            return False

    def figures(self):
        rss = threads = 0
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    rss = int(line.split()[1])
                elif line.startswith("Threads:"):
                    threads = int(line.split()[1])
        fds = len(os.listdir(f"/proc/{self.pid}/fd"))
        zombies = 0
        for stat in run("ps", "-o", "stat=", "--ppid", str(self.pid)).split():
            zombies += stat.startswith("Z")
        return {"rss_kb": rss, "threads": threads, "fds": fds, "zombies": zombies}


class Soak:
    def __init__(self, minutes, seed, work, pid):
        self.rng = random.Random(seed)
        self.work = work
        self.proc = Process(pid)
        self.end = time.time() + minutes * 60
        self.log = open(os.path.join(work, "actions.log"), "a", buffering=1)
        self.actions = 0
        self.marks = 0
        self.wid = None
        self.skinned = False
        self.start_time = time.time()
        self.peak = {}
        self.samples = []
        self.make_data()

    # -- data for the output bursts -------------------------------------------------------------

    def make_data(self):
        rng = self.rng
        letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:-_"
        with open(self.path("text"), "w") as f:
            for _ in range(6000):
                f.write("".join(rng.choice(letters) for _ in range(rng.randint(0, 120))) + "\n")
        japanese = "日本語の文章、カタカナとひらがな。漢字：東京都新宿区、ｶﾀｶﾅ半角。記号「」『』【】…\n"
        for name, codec in (("utf8", "utf-8"), ("sjis", "shift_jis"), ("eucjp", "euc_jp")):
            with open(self.path(name), "wb") as f:
                f.write((japanese * 800).encode(codec))
        # Random bytes without ESC and C1 CSI: the storms below are the escape sequences, and a
        # random move request could put the window off the screen.
        raw = bytes(b for b in rng.randbytes(300000) if b not in (0x1B, 0x9B))
        with open(self.path("random"), "wb") as f:
            f.write(raw)
        with open(self.path("storm"), "w") as f:
            f.write(self.storm(20000))
        with open(self.path("paste"), "w") as f:
            for _ in range(600):
                f.write("".join(rng.choice(letters) for _ in range(60)) + "\n")

    def storm(self, count):
        rng = self.rng
        n = lambda top: str(rng.randint(0, top))
        forms = [
            lambda: f"\x1b[{n(40)};{n(140)}H", lambda: f"\x1b[{n(9)}m", lambda: f"\x1b[38;5;{n(255)}m",
            lambda: f"\x1b[48;2;{n(255)};{n(255)};{n(255)}m", lambda: f"\x1b[{n(3)}J", lambda: f"\x1b[{n(2)}K",
            lambda: f"\x1b[{n(30)};{n(50)}r", lambda: f"\x1b[{n(20)}L", lambda: f"\x1b[{n(20)}M",
            lambda: f"\x1b[{n(20)}@", lambda: f"\x1b[{n(20)}P", lambda: f"\x1b[{n(20)}S", lambda: f"\x1b[{n(20)}T",
            lambda: f"\x1b[?{rng.choice(['1', '6', '7', '25', '47', '1047', '1049', '2004', '1000', '1006'])}"
            f"{rng.choice('hl')}",
            lambda: "\x1b7", lambda: "\x1b8", lambda: "\x1bM", lambda: "\x1bD", lambda: "\x1bE",
            lambda: f"\x1b({rng.choice('0BJI')}", lambda: "\x0e", lambda: "\x0f",
            lambda: f"\x1b]0;title {n(999)}\x07", lambda: f"\x1b]2;{n(99999)}\x1b\\",
            lambda: f"\x1b[{n(5)}c", lambda: "\x1b[6n", lambda: "\x1b[5n", lambda: "\x1b[18t",
            lambda: f"\x1b[{n(999)};{n(999)};{n(999)};{n(999)}{rng.choice('ABCDEFGHJKXZ`abdefghlmnqrs')}",
            lambda: "".join(rng.choice("\x1b[;?0123456789mHJK") for _ in range(rng.randint(1, 12))),
            lambda: "ｱｲｳ漢字" * rng.randint(0, 3), lambda: "text " * rng.randint(0, 10), lambda: "\r\n",
        ]
        return "".join(rng.choice(forms)() for _ in range(count)) + "\x1bc"

    def path(self, name):
        return os.path.join(self.work, name)

    # -- the window ---------------------------------------------------------------------------

    def find_window(self):
        for _ in range(150):
            for wid in run("xdotool", "search", "--onlyvisible", "--classname", "vorn.exe").split():
                g = self.geometry(wid)
                if g and g[2] > 200 and g[3] > 100:
                    self.wid = wid
                    self.skinned = "Depth:     32" in run("xwininfo", "-id", wid) or "Depth: 32" in re.sub(
                        r"\s+", " ", run("xwininfo", "-id", wid))
                    return wid
            self.check_alive()
            time.sleep(0.2)
        raise Hang("no vorn window")

    def geometry(self, wid=None):
        out = run("xdotool", "getwindowgeometry", "--shell", wid or self.wid)
        v = dict(re.findall(r"(\w+)=(-?\d+)", out))
        if "WIDTH" not in v:
            return None
        return int(v["X"]), int(v["Y"]), int(v["WIDTH"]), int(v["HEIGHT"])

    def focus(self):
        run("python3", os.path.join(LIB, "focus.py"), self.wid, timeout=10)

    def caption(self):
        return run("xdotool", "getwindowname", self.wid).strip()

    def sessions(self):
        m = re.match(r"\[(\d+)/(\d+)\]", self.caption())
        return int(m.group(2)) if m else 1

    def open_menu(self):
        for wid in run("xdotool", "search", "--onlyvisible", "--name", "^$").split():
            g = self.geometry(wid)
            if g and g[2] < 1280:
                return wid
        return None

    def close_strays(self):
        """Closes a menu left open and answers Cancel to a question, so that the next action's
        keys reach the terminal and not a menu's mnemonics or a dialog's buttons."""
        for _ in range(3):
            if not self.open_menu():
                break
            self.note("a menu was still open: Escape")
            xdo("key", "Escape")
            time.sleep(0.3)
        for wid in run("xdotool", "search", "--onlyvisible", "--name", "^Close$").split():
            self.note("a Close question was open: Cancel")
            run("python3", os.path.join(LIB, "focus.py"), wid, timeout=10)
            xdo("key", "Escape")
            time.sleep(0.5)
            self.focus()

    def terminal_point(self):
        g = self.geometry()
        if not g:
            return None
        x, y, w, h = g
        return x + self.rng.randint(20, max(21, w - 30)), y + self.rng.randint(25, max(26, h - 20))

    # -- bookkeeping --------------------------------------------------------------------------

    def note(self, text):
        self.actions += 1
        self.log.write(f"{time.time() - self.start_time:8.1f} {self.actions:6d} {text}\n")

    def check_alive(self):
        if not self.proc.alive():
            raise Crash("vorn is gone")

    def sample(self):
        f = self.proc.figures()
        self.samples.append(f)
        for k, v in f.items():
            self.peak[k] = max(self.peak.get(k, 0), v)
        return f

    def type_line(self, text):
        xdo("type", "--delay", "15", "--", text)
        xdo("key", "Return")

    # -- the actions --------------------------------------------------------------------------

    def act_key(self):
        key = self.rng.choice(["Left", "Right", "Up", "Down", "Home", "End", "BackSpace", "Delete", "F1", "F5",
                               "F12", "Prior", "Next", "shift+Prior", "shift+Next", "shift+Home", "shift+End",
                               "Escape", "ctrl+a", "ctrl+e", "alt+b", "Insert", "KP_Add"])
        self.note(f"key {key}")
        xdo("key", key)

    def act_text(self):
        words = ["ls", "echo", "vorn", "日本", "soak", "abc", "xyz", "--", "|", "''"]
        text = " ".join(self.rng.choice(words) for _ in range(self.rng.randint(1, 6)))
        self.note(f"text {text!r} then ctrl+u")
        xdo("type", "--delay", "10", "--", text)
        xdo("key", "ctrl+u")

    def act_accelerator(self):
        key = self.rng.choice(["ctrl+Tab", "ctrl+shift+Tab", "shift+Prior", "shift+Next", "shift+Home", "shift+End"])
        self.note(f"accelerator {key}")
        xdo("key", key)

    def act_click(self):
        p = self.terminal_point()
        if not p:
            return
        clicks = self.rng.choice([1, 1, 2, 3])
        self.note(f"click {clicks}x at {p}")
        xdo("mousemove", *p, "click", "--repeat", clicks, "--delay", 60, 1)

    def act_drag(self):
        a, b = self.terminal_point(), self.terminal_point()
        if not a or not b:
            return
        self.note(f"drag {a} -> {b}")
        xdo("mousemove", *a, "mousedown", 1, "sleep", 0.1, "mousemove", *b, "sleep", 0.1, "mouseup", 1)

    def act_wheel(self):
        p = self.terminal_point()
        if not p:
            return
        button = self.rng.choice([4, 5])
        count = self.rng.randint(1, 8)
        self.note(f"wheel {button} x{count} at {p}")
        xdo("mousemove", *p, "click", "--repeat", count, "--delay", 30, button)

    def act_popup(self):
        how = self.rng.choice(["right", "key"])
        self.note(f"popup menu by {how}, then Escape")
        if how == "right":
            p = self.terminal_point()
            if not p:
                return
            xdo("mousemove", *p, "click", 3)
        else:
            xdo("key", "shift+F10")
        time.sleep(0.5)
        xdo("key", "Escape")
        time.sleep(0.2)
        if self.open_menu():
            xdo("key", "Escape")

    def act_window_menu(self):
        how = self.rng.choice(["key", "button"]) if self.skinned else "key"
        self.note(f"window menu by {how}, then Escape")
        if how == "button":
            g = self.geometry()
            xdo("mousemove", g[0] + 7, g[1] + 7, "click", 1)
        else:
            xdo("key", "F9")
        time.sleep(0.5)
        # The first Escape closes the menu; after the system's keyboard menu (the standard frame)
        # the second leaves its menu mode, in which typed letters would choose items.
        xdo("key", "Escape")
        time.sleep(0.2)
        xdo("key", "Escape")
        time.sleep(0.2)
        if self.open_menu():
            xdo("key", "Escape")

    def switch_frame(self):
        old = self.wid
        self.note(f"change window style (skinned {self.skinned})")
        xdo("key", "shift+F10")
        time.sleep(0.5)
        xdo("key", "w", "c")
        for _ in range(100):
            if not run("xwininfo", "-id", old).strip():
                break
            time.sleep(0.2)
        time.sleep(1)
        self.find_window()
        self.focus()

    def act_frame(self):
        self.switch_frame()

    def act_new_session(self):
        if self.sessions() >= MAX_SESSIONS:
            return
        self.note("new session (shift+ctrl+n)")
        xdo("key", "ctrl+shift+n")
        time.sleep(0.5)

    def act_end_session(self):
        if self.sessions() <= 1:
            return
        self.note("end the shown session (exit)")
        xdo("key", "ctrl+c")
        self.type_line("exit")
        time.sleep(1)
        self.find_window()

    def act_border_resize(self):
        g = self.geometry()
        if not g:
            return
        x, y, w, h = g
        dx, dy = self.rng.randint(-200, 200), self.rng.randint(-150, 150)
        dx = max(dx, 300 - w)
        dy = max(dy, 200 - h)
        cx, cy = x + w - 2, y + h - 2
        self.note(f"border drag {w}x{h} by {dx},{dy}")
        xdo("mousemove", cx, cy, "mousedown", 1, "sleep", 0.2, "mousemove", cx + dx // 2, cy + dy // 2, "sleep", 0.2,
            "mousemove", cx + dx, cy + dy, "sleep", 0.3, "mouseup", 1)

    def act_shell_resize(self):
        rows, cols = self.rng.randint(8, 50), self.rng.randint(20, 150)
        self.note(f"resize request {rows}x{cols}")
        self.type_line(f"printf '\\033[8;{rows};{cols}t'")

    def act_burst(self):
        name = self.rng.choice(["text", "utf8", "sjis", "eucjp", "random", "storm"])
        self.note(f"output burst {name}")
        self.type_line(f"cat {self.path(name)}; printf '\\033c'")
        time.sleep(self.rng.uniform(0.2, 3))

    def act_paste(self):
        size = self.rng.randint(4000, 36000)
        self.note(f"paste {size} bytes into cat")
        with open(self.path("paste")) as f:
            text = f.read(size)
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, text=True, timeout=10)
        self.type_line("cat >/dev/null")
        time.sleep(0.3)
        xdo("key", "shift+Insert")
        # Pasted text goes to the shell at the reader's pace: give it time before the interrupt.
        time.sleep(size / 12000 + 1)
        xdo("key", "ctrl+c")

    ACTIONS = [
        ("act_key", 10), ("act_text", 8), ("act_accelerator", 6), ("act_click", 6), ("act_drag", 5),
        ("act_wheel", 5), ("act_popup", 3), ("act_window_menu", 3), ("act_frame", 1), ("act_new_session", 2),
        ("act_end_session", 2), ("act_border_resize", 3), ("act_shell_resize", 3), ("act_burst", 6),
        ("act_paste", 1),
    ]

    # -- marks --------------------------------------------------------------------------------

    def mark(self):
        self.marks += 1
        n = self.marks
        self.note(f"mark {n}")
        self.close_strays()
        self.focus()
        # The menu's Reset undoes whatever modes a burst left (key encodings among them); the
        # interrupt ends a program the shell runs and clears its line.
        xdo("key", "Escape")
        xdo("key", "shift+F10")
        time.sleep(0.5)
        xdo("key", "t", "r")
        time.sleep(0.3)
        xdo("key", "ctrl+c")
        time.sleep(0.3)
        start = time.time()
        self.type_line(f"echo mark{n} >>{self.path('marks')}")
        while time.time() - start < MARK_SECONDS:
            self.check_alive()
            try:
                with open(self.path("marks")) as f:
                    if f"mark{n}\n" in f.read():
                        self.log.write(f"         mark {n} answered in {time.time() - start:.1f} s\n")
                        return
            except OSError:
                pass
            time.sleep(0.2)
        raise Hang(f"mark {n} unanswered after {MARK_SECONDS} s")

    # -- the run ------------------------------------------------------------------------------

    def settle(self):
        """Back to the state of the start: one session, the standard frame."""
        self.note("settle: one session, the standard frame")
        self.focus()
        for _ in range(MAX_SESSIONS + 2):
            if self.sessions() <= 1:
                break
            xdo("key", "ctrl+c")
            self.type_line("exit")
            time.sleep(1.5)
            self.find_window()
            self.focus()
        if self.skinned:
            self.switch_frame()
        self.mark()
        time.sleep(5)

    def run(self):
        self.find_window()
        self.focus()
        self.mark()
        start = self.sample()
        next_mark = time.time() + 60
        next_sample = time.time() + 5
        names = [a for a, _ in self.ACTIONS]
        weights = [w for _, w in self.ACTIONS]
        while time.time() < self.end:
            self.check_alive()
            self.close_strays()
            getattr(self, self.rng.choices(names, weights)[0])()
            time.sleep(self.rng.uniform(0.05, 0.4))
            if time.time() >= next_sample:
                self.sample()
                next_sample = time.time() + 5
            if time.time() >= next_mark:
                self.mark()
                next_mark = time.time() + 60
        self.settle()
        end = self.sample()
        return start, end


def main():
    minutes, seed, work, pid = float(sys.argv[1]), int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
    soak = Soak(minutes, seed, work, pid)
    status, why = 0, "ok"
    start = end = None
    try:
        start, end = soak.run()
    except Crash as e:
        status, why = 1, f"crash: {e}"
    except Hang as e:
        status, why = 2, f"hang: {e}"
    if not soak.proc.alive() and status == 0:
        status, why = 1, "crash: vorn is gone"
    soak.log.write(f"result: {why}\n")
    start = start or (soak.samples[0] if soak.samples else {})
    if end is None and soak.proc.alive():
        end = soak.sample()
    print(f"seed {sys.argv[2]}, {minutes:g} minutes: {why}")
    print(f"actions {soak.actions}, marks answered {soak.marks - (status == 2)} of {soak.marks}")
    for key in ("rss_kb", "threads", "fds", "zombies"):
        print(f"{key:8s} start {start.get(key, '-'):>8}  peak {soak.peak.get(key, '-'):>8}  "
              f"end {(end or {}).get(key, '-'):>8}")
    sys.exit(status)


if __name__ == "__main__":
    main()
