"""Prints the smallest size an X window asks its window manager for, "WIDTH HEIGHT", or
"none" when it asks for none. Usage: size_hints.py WINDOW_ID"""
import ctypes, ctypes.util, sys
x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class SizeHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long)] + [(name, ctypes.c_int) for name in (
        "x", "y", "width", "height", "min_width", "min_height", "max_width", "max_height",
        "width_inc", "height_inc", "min_aspect_x", "min_aspect_y", "max_aspect_x",
        "max_aspect_y", "base_width", "base_height", "win_gravity")]

x11.XGetWMNormalHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(SizeHints),
                                  ctypes.POINTER(ctypes.c_long)]
PROGRAM_MIN_SIZE = 1 << 4

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
hints = SizeHints()
supplied = ctypes.c_long()
found = x11.XGetWMNormalHints(display, int(sys.argv[1]), ctypes.byref(hints), ctypes.byref(supplied))
x11.XCloseDisplay(display)
if found and hints.flags & PROGRAM_MIN_SIZE:
    print(hints.min_width, hints.min_height)
else:
    print("none")
