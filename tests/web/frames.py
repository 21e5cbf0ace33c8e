"""320 x 240 frames of colours: read and written as binary PPM, and compared
with the tolerance the browser's text rendering needs."""
import struct
import zlib
from dataclasses import dataclass

# A channel that differs by at most this is the same colour: the browser's
# screen is 32-bit while the desktop's is 16-bit, so colours the game does not
# load from its pictures (text colours, fills) may differ by up to 7.
CHANNEL_TOLERANCE = 12
# The browser draws text with its own rasteriser, anti-aliased, where the
# desktop's font engine draws solid pixels: glyph edges differ. At most this
# share of a frame's pixels may differ; a missing picture, a colour key
# showing or a shifted layer differs in far more.
DIFFERING_SHARE = 0.06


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


def differing_pixels(a, b):
    """The positions whose colours differ by more than the channel tolerance."""
    if (a.width, a.height) != (b.width, b.height):
        raise ValueError(f"frames of different sizes: {a.width}x{a.height} and {b.width}x{b.height}")
    found = []
    for i in range(0, len(a.rgb), 3):
        if any(abs(a.rgb[i + c] - b.rgb[i + c]) > CHANNEL_TOLERANCE for c in range(3)):
            found.append((i // 3 % a.width, i // 3 // a.width))
    return found


def matches(a, b):
    return (a.width, a.height) == (b.width, b.height) and \
        len(differing_pixels(a, b)) <= DIFFERING_SHARE * a.width * a.height


def describe(a, b):
    if (a.width, a.height) != (b.width, b.height):
        return f"sizes {a.width}x{a.height} and {b.width}x{b.height}"
    found = differing_pixels(a, b)
    if not found:
        return "no pixel differs"
    xs, ys = [p[0] for p in found], [p[1] for p in found]
    return (f"{len(found)} of {a.width * a.height} pixels differ "
            f"(at most {int(DIFFERING_SHARE * a.width * a.height)}), within x {min(xs)}-{max(xs)}, "
            f"y {min(ys)}-{max(ys)}")


def write_difference(path, a, b):
    """The frame `a` dimmed, with every differing pixel in bright red."""
    rgb = bytearray(c // 3 for c in a.rgb)
    for x, y in differing_pixels(a, b):
        i = 3 * (y * a.width + x)
        rgb[i:i + 3] = b"\xff\x00\x00"
    write_png(path, Frame(a.width, a.height, bytes(rgb)))
