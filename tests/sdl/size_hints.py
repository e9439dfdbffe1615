# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the smallest size an X window asks its window manager for, "WIDTH HEIGHT", or
"none" when it asks for none. Usage: size_hints.py WINDOW_ID"""
import ctypes, sys
from xlib import open_display, x11

class SizeHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long)] + [(name, ctypes.c_int) for name in (
        "x", "y", "width", "height", "min_width", "min_height", "max_width", "max_height",
        "width_inc", "height_inc", "min_aspect_x", "min_aspect_y", "max_aspect_x",
        "max_aspect_y", "base_width", "base_height", "win_gravity")]

x11.XGetWMNormalHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(SizeHints),
                                  ctypes.POINTER(ctypes.c_long)]
PROGRAM_MIN_SIZE = 1 << 4

display = open_display()
hints = SizeHints()
supplied = ctypes.c_long()
found = x11.XGetWMNormalHints(display, int(sys.argv[1]), ctypes.byref(hints), ctypes.byref(supplied))
x11.XCloseDisplay(display)
if found and hints.flags & PROGRAM_MIN_SIZE:
    print(hints.min_width, hints.min_height)
else:
    print("none")
