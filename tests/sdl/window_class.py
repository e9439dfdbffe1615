# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints an X window's class hint, WM_CLASS: its instance and class names, a line each.
Usage: window_class.py WINDOW_ID"""
import sys
from xlib import open_display, window_property, x11

display = open_display()
value = window_property(display, int(sys.argv[1]), "WM_CLASS")
x11.XCloseDisplay(display)
if value is None:
    sys.exit("the window has no WM_CLASS")
print("\n".join(name.decode() for name in value.split(b"\0")[:2]))
