#!/usr/bin/env python3
"""The screen check of the handheld screen test, on screens made here: it
must pass the title frame shown as it should be and catch each way of
showing it wrongly.

    screen_picture_test.py      (status 1 and what failed)
"""
import os
import random
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_picture  # noqa: E402

W, H = screen_picture.WIDTH, screen_picture.HEIGHT


def widen(value, bits):
    return value << (8 - bits) | value >> (2 * bits - 8)


def make_title():
    draw = random.Random(7)
    return [(widen(draw.randrange(32), 5), widen(draw.randrange(64), 6), widen(draw.randrange(32), 5))
            for _ in range(W * H)]


def write_ppm(path, pixels):
    with open(path, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (W, H) + bytes(c for p in pixels for c in p))


def write_xwd(path, width, height, colour_at):
    header = [100, 7, 2, 24, width, height, 0, 0, 32, 0, 32, 32, width * 4, 4,
              0xFF0000, 0xFF00, 0xFF, 8, 0, 0, width, height, 0, 0, 0]
    rows = bytearray()
    for y in range(height):
        for x in range(width):
            r, g, b = colour_at(x, y)
            rows += bytes((b, g, r, 0))
    with open(path, "wb") as out:
        out.write(struct.pack(">25I", *header) + rows)


def scaled(title, scale, x0, y0, w, h, late=False):
    def colour(x, y):
        if not (x0 <= x < x0 + w and y0 <= y < y0 + h):
            return (0, 0, 0)
        if late:
            x, y = max(x - 1, x0), max(y - 1, y0)
        return title[((y - y0) * H // h) * W + (x - x0) * W // w]
    return colour


def blended(title, x0, y0, w, h):
    def colour(x, y):
        if not (x0 <= x < x0 + w and y0 <= y < y0 + h):
            return (0, 0, 0)
        sx, sy = (x - x0) * W // w, (y - y0) * H // h
        a, b = title[sy * W + sx], title[sy * W + min(sx + 1, W - 1)]
        return tuple((p + q) // 2 for p, q in zip(a, b))
    return colour


def corner(title, window_w, window_h, scale, x0, y0):
    picture = scaled(title, scale, x0, y0, W * scale, H * scale)
    return lambda x, y: picture(x + x0, y + y0) if x < window_w and y < window_h else (0, 0, 0)


def main():
    title = make_title()
    cases = [
        ("3x in the middle of 1024 x 768", True, 1024, 768, scaled(title, 3, 32, 24, 960, 720)),
        ("3x, SDL2 2.0.14's stretch one pixel late", True, 1024, 768, scaled(title, 3, 32, 24, 960, 720, late=True)),
        ("2x on 1024 x 768", False, 1024, 768, scaled(title, 2, 192, 144, 640, 480)),
        ("3x five pixels off the middle", False, 1024, 768, scaled(title, 3, 37, 24, 960, 720)),
        ("one corner of the 3x picture in a 640 x 480 window", False, 1366, 768, corner(title, 640, 480, 3, 203, 24)),
        ("3x stretched to 1366 x 768", False, 1366, 768, scaled(title, 3, 0, 0, 1366, 768)),
        ("the largest fit of 480 x 320, nearest", True, 480, 320, scaled(title, 1, 27, 0, 426, 320)),
        ("the largest fit of 480 x 320, smoothed", False, 480, 320, blended(title, 27, 0, 426, 320)),
        ("1x in the middle of 480 x 320", False, 480, 320, scaled(title, 1, 80, 40, 320, 240)),
    ]
    failed = []
    with tempfile.TemporaryDirectory() as folder:
        frame = os.path.join(folder, "title.ppm")
        write_ppm(frame, title)
        for name, right, width, height, colour_at in cases:
            screen = os.path.join(folder, "screen.xwd")
            write_xwd(screen, width, height, colour_at)
            found = screen_picture.problems(screen, frame)
            if right and found:
                failed.append(f"{name}: refused: {found}")
            if not right and not found:
                failed.append(f"{name}: passed")
    for line in failed:
        print(line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
