"""Compares the real window with the headless capture of the same moment: every pixel of the
640 x 350 picture, read back from the window at the centre of the cells it is stretched to.
Usage: same_picture.py WINDOW.ppm CAPTURE.ppm (binary PPMs from ImageMagick's convert)."""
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


window_width, window_height, window = read_ppm(sys.argv[1])
width, height, capture = read_ppm(sys.argv[2])
differences = []
for y in range(height):
    window_y = (2 * y + 1) * window_height // (2 * height)
    for x in range(width):
        window_x = (2 * x + 1) * window_width // (2 * width)
        shown = window[3 * (window_y * window_width + window_x):][:3]
        wanted = capture[3 * (y * width + x):][:3]
        if shown != wanted:
            differences.append((x, y, shown.hex(), wanted.hex()))
if differences:
    print(f"{len(differences)} pixels differ, first: {differences[:3]}")
    sys.exit(1)
print(f"all {width * height} pixels the same")
