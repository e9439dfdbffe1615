# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the icon an X window shows, its _NET_WM_ICON property (width, height, then a pixel
each as 0xAARRGGBB), and prints its size, "WIDTH HEIGHT". Given an RGBA file of that size it
also compares the pixels, leaving out the colour of those that are wholly transparent, and
prints a second line on what it found.
Usage: window_icon.py WINDOW_ID [EXPECTED.rgba]"""
import sys
from xlib import open_display, window_property, x11

display = open_display()
items = window_property(display, int(sys.argv[1]), "_NET_WM_ICON") or []
x11.XCloseDisplay(display)
if len(items) < 2:
    sys.exit("the window has no _NET_WM_ICON")
width, height = items[0], items[1]
pixels = items[2:2 + width * height]
print(width, height)
if len(pixels) != width * height:
    sys.exit(f"the icon holds {len(pixels)} pixels, not {width} x {height}")
if len(sys.argv) > 2:
    with open(sys.argv[2], "rb") as f:
        expected = f.read()
    if len(expected) != 4 * width * height:
        sys.exit(f"{sys.argv[2]} is not {width} x {height} RGBA")
    # A wholly transparent pixel's colour shows nowhere.
    def seen(argb):
        return argb if argb >> 24 else 0

    wrong = []
    for i, argb in enumerate(pixels):
        r, g, b, a = expected[4 * i:4 * i + 4]
        wanted = (a << 24) | (r << 16) | (g << 8) | b
        if seen(argb) != seen(wanted):
            wrong.append((i % width, i // width, f"{argb:08x}", f"{wanted:08x}"))
    if wrong:
        sys.exit(f"{len(wrong)} icon pixels differ from the icon, first: {wrong[:3]}")
    opaque = sum(1 for argb in pixels if argb >> 24 == 0xFF)
    print(f"every pixel as in the icon, {opaque} of them opaque")
