#!/usr/bin/env python3
"""Checks what an X screen shows (an xwd dump of its root window) against
the game's title frame (a binary PPM of the 320 x 240 screen), as the game
in full screen must show it: at the largest whole scale that fits, centred,
black around it; where not even 2 fits, at the largest size that fits the
screen with the frame's proportions, every pixel one of the frame's own
(nearest-neighbour sampling, no blend of two).

Colours are compared as the game's 16-bit screen holds them (5, 6 and 5
bits), whatever rounding took them to the X server's 8 bits.

    screen_picture.py SCREEN.xwd TITLE.ppm     prints what is wrong; status 1 then
"""
import struct
import sys

WIDTH, HEIGHT = 320, 240


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, line_bytes, colours = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"{path}: {bits_per_pixel} bits a pixel")
    size = bits_per_pixel // 8
    start = header_size + colours * 12
    # Blue, green, red in the low three bytes, in the file's byte order.
    order = (2, 1, 0) if byte_order == 0 else (size - 3, size - 2, size - 1)
    pixels = []
    for y in range(height):
        row = data[start + y * line_bytes:start + y * line_bytes + width * size]
        reds, greens, blues = (row[i::size] for i in order)
        pixels.extend(zip(reds, greens, blues))
    return width, height, pixels


def read_ppm(path):
    data = open(path, "rb").read()
    header = data.split(maxsplit=4)
    width, height = int(header[1]), int(header[2])
    body = data[len(data) - width * height * 3:]
    return [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]


def stored(colour):
    r, g, b = colour
    return (round(r * 31 / 255), round(g * 63 / 255), round(b * 31 / 255))


def expected_box(width, height):
    scale = min(width // WIDTH, height // HEIGHT)
    if scale >= 2:
        w, h = WIDTH * scale, HEIGHT * scale
    elif width * HEIGHT >= height * WIDTH:
        h = height
        w = WIDTH * height // HEIGHT
    else:
        w = width
        h = HEIGHT * width // WIDTH
    return (width - w) // 2, (height - h) // 2, w, h, scale


def problems(screen_path, title_path):
    width, height, pixels = read_xwd(screen_path)
    title = [stored(c) for c in read_ppm(title_path)]
    x0, y0, w, h, scale = expected_box(width, height)
    if scale >= 2:
        return whole_scale(width, height, pixels, title, x0, y0, w, h, scale)
    lit = [(i % width, i // width) for i, c in enumerate(pixels) if c != (0, 0, 0)]
    if not lit:
        return [f"the {width} x {height} screen is black"]
    left, top = min(x for x, _ in lit), min(y for _, y in lit)
    right, bottom = max(x for x, _ in lit) + 1, max(y for _, y in lit) + 1
    # A pixel of slack for a size the screen does not divide evenly.
    if abs(left - x0) > 1 or abs(top - y0) > 1 or abs(right - (x0 + w)) > 1 or abs(bottom - (y0 + h)) > 1:
        return [f"the picture fills {left},{top} to {right},{bottom} of the {width} x {height} screen,"
                f" not {x0},{y0} to {x0 + w},{y0 + h}"]
    palette = set(title)
    blended = sum(stored(pixels[y * width + x]) not in palette for y in range(top, bottom) for x in range(left, right))
    return [f"{blended} of the picture's pixels are no colour of the title frame"] if blended else []


def whole_scale(width, height, pixels, title, x0, y0, w, h, scale):
    black = stored((0, 0, 0))

    def expected(x, y):
        inside = x0 <= x < x0 + w and y0 <= y < y0 + h
        return title[((y - y0) // scale) * WIDTH + (x - x0) // scale] if inside else black

    # SDL2 before 2.0.16 stretches in software one screen pixel late (the
    # first row and column of the picture take one more, the last one
    # fewer): a pixel may be the one its left or upper neighbour should be,
    # inside the picture.
    wrong = 0
    for y in range(height):
        for x in range(width):
            colour = stored(pixels[y * width + x])
            if colour == expected(x, y):
                continue
            inside = x0 <= x < x0 + w and y0 <= y < y0 + h
            wrong += not inside or colour not in (expected(max(x - 1, x0), y), expected(x, max(y - 1, y0)),
                                                  expected(max(x - 1, x0), max(y - 1, y0)))
    if wrong:
        return [f"{wrong} of the {width} x {height} screen's pixels are not the title frame at {scale}x,"
                f" centred at {x0},{y0}, black around"]
    return []


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    wrong = problems(sys.argv[1], sys.argv[2])
    for line in wrong:
        print(line)
    sys.exit(1 if wrong else 0)
