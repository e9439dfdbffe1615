# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks an X window to close, as a window manager does when the user closes it: a
WM_DELETE_WINDOW client message. Usage: close_window.py WINDOW_ID"""
import ctypes, sys
from xlib import CLIENT_MESSAGE, Event, atom, open_display, x11

display = open_display()
window = int(sys.argv[1])
event = Event()
event.message.type = CLIENT_MESSAGE
event.message.display = display
event.message.window = window
event.message.message_type = atom(display, "WM_PROTOCOLS")
event.message.format = 32
event.message.data[0] = atom(display, "WM_DELETE_WINDOW")
event.message.data[1] = 0  # CurrentTime
if not x11.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
    sys.exit("XSendEvent failed")
x11.XFlush(display)
x11.XCloseDisplay(display)
