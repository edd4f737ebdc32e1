#!/usr/bin/env python3
"""Gives a window the keyboard focus as a window manager would: WM_TAKE_FOCUS for a window that asks
for that protocol (Wine's do), XSetInputFocus for one that takes input; waits until it has it."""
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
Window = ctypes.c_ulong
Atom = ctypes.c_ulong


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class XWMHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long), ("input", ctypes.c_int), ("initial_state", ctypes.c_int),
                ("icon_pixmap", ctypes.c_ulong), ("icon_window", Window), ("icon_x", ctypes.c_int),
                ("icon_y", ctypes.c_int), ("icon_mask", ctypes.c_ulong), ("window_group", ctypes.c_ulong)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = Atom
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XGetWMHints.restype = ctypes.POINTER(XWMHints)
x11.XGetWMHints.argtypes = [ctypes.c_void_p, Window]
x11.XGetWMProtocols.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.POINTER(Atom)),
                                ctypes.POINTER(ctypes.c_int)]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_ulong]
x11.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int)]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFree.argtypes = [ctypes.c_void_p]


def within(dpy, w, top):
    while w and w != top:
        root, parent, children, n = Window(), Window(), ctypes.POINTER(Window)(), ctypes.c_uint()
        if not x11.XQueryTree(dpy, w, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                              ctypes.byref(n)):
            return False
        if children:
            x11.XFree(children)
        if parent.value == root.value:
            return False
        w = parent.value
    return w == top


def main():
    win = int(sys.argv[1], 0)
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("focus.py: no display")
    takes_input = True
    hints = x11.XGetWMHints(dpy, win)
    if hints:
        if hints.contents.flags & 1:  # InputHint
            takes_input = bool(hints.contents.input)
        x11.XFree(hints)
    take_focus = x11.XInternAtom(dpy, b"WM_TAKE_FOCUS", 0)
    protocols = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    atoms, n = ctypes.POINTER(Atom)(), ctypes.c_int()
    wants = False
    if x11.XGetWMProtocols(dpy, win, ctypes.byref(atoms), ctypes.byref(n)):
        wants = any(atoms[i] == take_focus for i in range(n.value))
        x11.XFree(atoms)
    if takes_input or not wants:
        x11.XSetInputFocus(dpy, win, 1, 0)  # RevertToPointerRoot, CurrentTime
    if wants:
        e = XEvent()
        e.xclient.type = 33  # ClientMessage
        e.xclient.window = win
        e.xclient.message_type = protocols
        e.xclient.format = 32
        e.xclient.l[0] = take_focus
        e.xclient.l[1] = 0
        x11.XSendEvent(dpy, win, 0, 0, ctypes.byref(e))
    x11.XSync(dpy, 0)
    end = time.time() + 5
    while time.time() < end:
        f, revert = Window(), ctypes.c_int()
        x11.XGetInputFocus(dpy, ctypes.byref(f), ctypes.byref(revert))
        if within(dpy, f.value, win):
            return
        time.sleep(0.01)
    sys.exit("focus.py: the focus did not reach window 0x%x" % win)


main()
