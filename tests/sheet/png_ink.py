#!/usr/bin/env python3
"""Counts the inked pixels of a PNG as rsvg-convert writes it (8 bits per
channel, RGB or RGBA, not interlaced): pixels that are neither white nor
transparent, and of them the red ones. Prints "ink N red N total N"."""
import struct
import sys
import zlib


def chunks(data):
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def rows(width, height, channels, raw):
    stride = width * channels
    previous = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, corner)) & 0xFF
        yield line
        previous = line


def main(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG")
    header, idat = None, b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        sys.exit("unexpected PNG format")
    channels = 4 if colour == 6 else 3
    ink = red = 0
    for line in rows(width, height, channels, zlib.decompress(idat)):
        for x in range(0, len(line), channels):
            r, g, b = line[x], line[x + 1], line[x + 2]
            alpha = line[x + 3] if channels == 4 else 255
            if alpha < 128 or (r > 245 and g > 245 and b > 245):
                continue
            ink += 1
            if r > 150 and g < 90 and b < 90:
                red += 1
    print("ink %d red %d total %d" % (ink, red, width * height))


if __name__ == "__main__":
    main(sys.argv[1])
