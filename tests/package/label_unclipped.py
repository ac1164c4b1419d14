#!/usr/bin/env python3
"""Checks in a picture of frmCalc's window that lblBCalc's text is drawn whole.

    label_unclipped.py WINDOW.ppm

WINDOW.ppm is the window as `import -window ID` takes it (menu bar on top of the client area),
in binary PPM. The label's box comes from its row of the layout table (twips, 15 to a pixel
at 96 DPI). Its text is clipped when the box is too narrow for it: then the text's pixels
reach the box's right edge. Prints what it found; exits 1 when the text is missing or clipped.
"""

import sys

TWIPS_PER_PIXEL = 15
CLIENT_HEIGHT = 2685  # frmCalc
LABEL = (2520, 2400, 1455, 255)  # lblBCalc: left, top, width, height
# Room the text must leave at the box's right edge; clipped text leaves none.
MARGIN = 2


def read_ppm(path):
    data = open(path, "rb").read()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1:]
    return width, height, lambda x, y: pixels[3 * (y * width + x):3 * (y * width + x) + 3]


def main(argv):
    if len(argv) != 1:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    width, height, pixel = read_ppm(argv[0])
    left, top, box_width, box_height = (value // TWIPS_PER_PIXEL for value in LABEL)
    top += height - CLIENT_HEIGHT // TWIPS_PER_PIXEL
    if left + box_width > width or top + box_height > height or top < 0:
        print(f"the window is {width}x{height}, too small to hold lblBCalc", file=sys.stderr)
        return 1
    background = pixel(left + 1, top + 1)
    columns = [x - left for x in range(left, left + box_width)
               if any(pixel(x, y) != background for y in range(top, top + box_height))]
    if not columns:
        print("lblBCalc shows no text", file=sys.stderr)
        return 1
    print(f"lblBCalc's text spans pixels {columns[0]} to {columns[-1]} of its {box_width}")
    if columns[-1] >= box_width - MARGIN:
        print("lblBCalc's text reaches the box's right edge: it is clipped", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
