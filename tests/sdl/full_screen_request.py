# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits for a window to ask the window manager to enter or leave full screen, as it does through
a _NET_WM_STATE client message to the root window, which any client may watch. Prints "ready"
once it watches, then "asked" and exits 0 when the request comes, or exits 1 after the time
given. Usage: full_screen_request.py SECONDS [enter|leave] (enter when not given)"""
import ctypes, sys, time
from xlib import CLIENT_MESSAGE, Event, atom, open_display, x11

SUBSTRUCTURE_NOTIFY = 1 << 19
REMOVE, ADD = 0, 1

action = ADD if (sys.argv[2] if len(sys.argv) > 2 else "enter") == "enter" else REMOVE
display = open_display()
state = atom(display, "_NET_WM_STATE")
full_screen = atom(display, "_NET_WM_STATE_FULLSCREEN")
x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY)
x11.XFlush(display)
print("ready", flush=True)
deadline = time.monotonic() + float(sys.argv[1])
event = Event()
while time.monotonic() < deadline:
    while x11.XPending(display):
        x11.XNextEvent(display, ctypes.byref(event))
        message = event.message
        if (message.type == CLIENT_MESSAGE and message.message_type == state and
                message.data[0] == action and full_screen in (message.data[1], message.data[2])):
            print("asked", flush=True)
            sys.exit(0)
    time.sleep(0.02)
sys.exit(1)
