# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Destroys an X window from another client, as a crashing or rude window manager might:
XDestroyWindow, not a close request. Usage: destroy_window.py WINDOW_ID"""
import sys
from xlib import open_display, x11

display = open_display()
x11.XDestroyWindow(display, int(sys.argv[1]))
x11.XSync(display, 0)
x11.XCloseDisplay(display)
