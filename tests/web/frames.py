"""320 x 240 frames of colours: read and written as binary PPM, and compared
with the tolerance the browser's text rendering needs."""
import struct
import zlib
from dataclasses import dataclass

# Frames are compared tile by tile, by each tile's mean colour: the browser
# draws text with its own rasteriser, anti-aliased and placed a pixel or so
# differently, where the desktop's font engine draws solid pixels, and over a
# tile that moves the mean by up to about 40. A missing picture or text (the
# status line's numbers left out move their tiles by 80), a colour key
# showing or a shifted layer moves it far more.
TILE = 8
MEAN_TOLERANCE = 50


@dataclass(frozen=True)
class Frame:
    width: int
    height: int
    rgb: bytes

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return self.rgb[i:i + 3]


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = data.split(maxsplit=4)
    if len(fields) < 5 or fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path} is not a binary 8-bit PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    if len(pixels) != 3 * width * height:
        raise ValueError(f"{path} is truncated")
    return Frame(width, height, pixels)


def write_ppm(path, frame):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (frame.width, frame.height))
        f.write(frame.rgb)


def write_png(path, frame):
    """For a person to look at: the same colours as a PNG."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    stride = 3 * frame.width
    rows = b"".join(b"\x00" + frame.rgb[y * stride:(y + 1) * stride] for y in range(frame.height))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", frame.width, frame.height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows)))
        f.write(chunk(b"IEND", b""))


def tile_means(frame, tile=TILE):
    means = {}
    for top in range(0, frame.height, tile):
        for left in range(0, frame.width, tile):
            sums, count = [0, 0, 0], 0
            for y in range(top, min(top + tile, frame.height)):
                row = frame.rgb[3 * (y * frame.width + left):3 * (y * frame.width + min(left + tile, frame.width))]
                for c in range(3):
                    sums[c] += sum(row[c::3])
                count += len(row) // 3
            means[(left, top)] = [s / count for s in sums]
    return means


def differing_tiles(a, b, ignored=()):
    """The top-left corners of the tiles whose mean colours differ by more
    than the tolerance; tiles inside an ignored (left, top, right, bottom)
    rectangle are not compared."""
    if (a.width, a.height) != (b.width, b.height):
        raise ValueError(f"frames of different sizes: {a.width}x{a.height} and {b.width}x{b.height}")
    ma, mb = tile_means(a), tile_means(b)
    return [corner for corner in ma
            if not any(l <= corner[0] < r and t <= corner[1] < bt for l, t, r, bt in ignored)
            and any(abs(ma[corner][c] - mb[corner][c]) > MEAN_TOLERANCE for c in range(3))]


def matches(a, b, ignored=()):
    return (a.width, a.height) == (b.width, b.height) and not differing_tiles(a, b, ignored)


def describe(a, b, ignored=()):
    if (a.width, a.height) != (b.width, b.height):
        return f"sizes {a.width}x{a.height} and {b.width}x{b.height}"
    found = differing_tiles(a, b, ignored)
    if not found:
        return "every tile alike"
    return f"{len(found)} {TILE}x{TILE} tiles differ, at " + ", ".join(f"({x},{y})" for x, y in found[:12])


def write_difference(path, a, b):
    """The frame `a`, with every differing tile's border in bright red."""
    rgb = bytearray(a.rgb)
    for left, top in differing_tiles(a, b):
        for y in range(top, min(top + TILE, a.height)):
            for x in range(left, min(left + TILE, a.width)):
                if x in (left, left + TILE - 1) or y in (top, top + TILE - 1):
                    i = 3 * (y * a.width + x)
                    rgb[i:i + 3] = b"\xff\x00\x00"
    write_png(path, Frame(a.width, a.height, bytes(rgb)))
