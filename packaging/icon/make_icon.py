#!/usr/bin/env python3
"""Builds ORVANTE's icon from its text source (orvante-icon.txt), reproducibly.

    make_icon.py SOURCE --ico OUT.ico [--png-dir DIR]

The .ico holds exactly three images, in this order: 32x32 in 16 colours, 16x16 in 16 colours
and 32x32 in two colours. --png-dir also writes orvante-32.png and orvante-16.png (RGBA) for
platforms that take PNG. Python standard library only; the same source always gives the same
bytes.
"""

import argparse
import pathlib
import struct
import sys
import zlib

# The standard 16-colour palette, in the order 4-bit Windows bitmaps index it.
PALETTE_16 = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
PALETTE_2 = [0x000000, 0xFFFFFF]


class IconSource:
    def __init__(self, text):
        self.colours = {}  # character -> RRGGBB or None (transparent)
        self.mono = {}  # character -> 0, 1 or None
        self.pictures = {}  # size -> list of rows
        section, size = None, None
        for number, raw in enumerate(text.splitlines(), 1):
            line = raw.rstrip()
            if not line or line.startswith("#"):
                continue
            if line == "legend":
                section = "legend"
            elif line.startswith("picture "):
                section, size = "picture", int(line.split()[1])
                self.pictures[size] = []
            elif section == "legend":
                char, colour, mono = line.split()
                self.colours[char] = None if colour == "none" else int(colour, 16)
                self.mono[char] = None if mono == "-" else int(mono)
                if self.colours[char] is not None and self.colours[char] not in PALETTE_16:
                    raise ValueError(f"line {number}: {colour} is not in the 16-colour palette")
            elif section == "picture":
                unknown = set(line) - set(self.colours)
                if unknown:
                    raise ValueError(f"line {number}: no legend for {''.join(sorted(unknown))}")
                self.pictures[size].append(line)
            else:
                raise ValueError(f"line {number}: outside any section")
        for size, rows in self.pictures.items():
            if len(rows) != size or any(len(row) != size for row in rows):
                raise ValueError(f"picture {size} is not {size} x {size}")
        for size in (32, 16):
            if size not in self.pictures:
                raise ValueError(f"picture {size} is missing")

    def indexed(self, size, two_colours):
        """Rows of (palette index, transparent) pairs, top row first."""
        rows = []
        for row in self.pictures[size]:
            pixels = []
            for char in row:
                if two_colours:
                    value = self.mono[char]
                    pixels.append((0, True) if value is None else (value, False))
                else:
                    colour = self.colours[char]
                    pixels.append((0, True) if colour is None else (PALETTE_16.index(colour), False))
            rows.append(pixels)
        return rows


def packed_rows(rows, bits):
    """Bottom-up rows of the given bit depth, each padded to 4 bytes, as DIBs store them."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        per_byte = 8 // bits
        for start in range(0, len(row), per_byte):
            byte = 0
            for offset, value in enumerate(row[start:start + per_byte]):
                byte |= value << (8 - bits * (offset + 1))
            line.append(byte)
        line.extend(b"\0" * (-len(line) % 4))
        out += line
    return bytes(out)


def icon_image(rows, palette, bits):
    size = len(rows)
    colour_bits = packed_rows([[index for index, _ in row] for row in rows], bits)
    mask_bits = packed_rows([[1 if clear else 0 for _, clear in row] for row in rows], 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0,
                         len(colour_bits) + len(mask_bits), 0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in palette)
    return header + table + colour_bits + mask_bits


def ico_bytes(source):
    images = [
        (32, icon_image(source.indexed(32, False), PALETTE_16, 4), 16, 4),
        (16, icon_image(source.indexed(16, False), PALETTE_16, 4), 16, 4),
        (32, icon_image(source.indexed(32, True), PALETTE_2, 1), 2, 1),
    ]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, data, colours, bits in images:
        out += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    for _, data, _, _ in images:
        out += data
    return bytes(out)


def png_bytes(source, size):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = bytearray()
    for row in source.pictures[size]:
        raw.append(0)  # no filter
        for char in row:
            colour = source.colours[char]
            raw += b"\0\0\0\0" if colour is None else struct.pack(
                ">BBBB", colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF, 255)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("--ico", type=pathlib.Path, required=True)
    parser.add_argument("--png-dir", type=pathlib.Path)
    args = parser.parse_args(argv)
    try:
        source = IconSource(args.source.read_text(encoding="utf-8"))
    except ValueError as error:
        print(f"{args.source}: {error}", file=sys.stderr)
        return 1
    args.ico.write_bytes(ico_bytes(source))
    if args.png_dir:
        args.png_dir.mkdir(parents=True, exist_ok=True)
        for size in (32, 16):
            (args.png_dir / f"orvante-{size}.png").write_bytes(png_bytes(source, size))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
