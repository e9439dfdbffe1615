# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the real window with headless captures of the same moment: the 640 x 350 picture
must fill the largest 4:3 area of the window, centred between black bars, and each of its
pixels, read back from the window at the centre of the cells it is stretched to, must be the
same as in one of the captures (two capture a blinking marker in both its states).
Usage: same_picture.py WINDOW.ppm CAPTURE.ppm [CAPTURE.ppm] (binary PPMs from ImageMagick's
convert; WINDOW.ppm is the whole window as the X server has it)."""
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position + 1:]


def letterbox(width, height):
    """The largest 4:3 area of a window: x, y, width, height."""
    if width * 3 > height * 4:
        shown = height * 4 // 3
        return (width - shown) // 2, 0, shown, height
    shown = width * 3 // 4
    return 0, (height - shown) // 2, width, shown


window_width, window_height, window = read_ppm(sys.argv[1])
captures = [read_ppm(path) for path in sys.argv[2:]]
width, height = captures[0][:2]
left, top, area_width, area_height = letterbox(window_width, window_height)


def window_pixels(x, y, count=1):
    start = 3 * (y * window_width + x)
    return window[start:start + 3 * count]


def lit(pixels):
    return (len(pixels) - pixels.count(0)) and sum(
        1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] != b"\0\0\0")


right = left + area_width
lit_bars = 0
for y in range(window_height):
    if top <= y < top + area_height:
        lit_bars += lit(window_pixels(0, y, left)) + lit(window_pixels(right, y, window_width - right))
    else:
        lit_bars += lit(window_pixels(0, y, window_width))
differences = []
for y in range(height):
    window_y = top + (2 * y + 1) * area_height // (2 * height)
    for x in range(width):
        window_x = left + (2 * x + 1) * area_width // (2 * width)
        shown = window_pixels(window_x, window_y)
        at = 3 * (y * width + x)
        wanted = [capture[at:at + 3] for _, _, capture in captures]
        if shown not in wanted:
            differences.append((x, y, shown.hex(), wanted[0].hex()))
if differences or lit_bars:
    print(f"{len(differences)} pixels differ, first: {differences[:3]}; "
          f"{lit_bars} pixels of the bars are not black")
    sys.exit(1)
print(f"all {width * height} pixels the same in the {area_width} x {area_height} area "
      f"at {left},{top}")
