// A plain RGB pixel canvas with the handful of primitives the artwork needs.
// Everything here is deterministic: no clock, no rand(), so running the
// generator twice writes identical files.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace art {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// The transparent colours the game keys on.
constexpr Rgb kSpriteKey{255, 0, 255};
constexpr Rgb kTileKey{240, 0, 240};

// The game matches its key after converting to the 16-bit screen (RGB565),
// so a visible colour must differ from the key in those truncated bits.
uint16_t toRgb565(Rgb c);

// Linear mix of two colours, t in [0, 1].
Rgb mix(Rgb a, Rgb b, double t);
// Brighten (amount > 0) or darken (amount < 0) by a fraction of the range.
Rgb shade(Rgb c, double amount);

// Deterministic hash noise in [0, 1) for a cell and a seed.
double noise(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1) with the given cell size in pixels.
double smoothNoise(double x, double y, double cell, uint32_t seed);

class Canvas {
public:
    Canvas(int width, int height, Rgb fill);

    int width() const { return width_; }
    int height() const { return height_; }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void set(int x, int y, Rgb c);        // silently clipped
    Rgb get(int x, int y) const;          // outside: black

    void fillRect(int x, int y, int w, int h, Rgb c);
    void rect(int x, int y, int w, int h, Rgb c);   // one-pixel outline
    void line(int x0, int y0, int x1, int y1, Rgb c);
    void fillCircle(int cx, int cy, int r, Rgb c);
    void circle(int cx, int cy, int r, Rgb c);
    void fillEllipse(int cx, int cy, int rx, int ry, Rgb c);
    void fillPolygon(const std::vector<std::pair<int, int>>& points, Rgb c);

    // Copy a rectangle of another canvas; pixels equal to *skip are not copied.
    void blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy,
              const Rgb* skip = nullptr);
    // The same rectangle mirrored left to right.
    void blitMirrored(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy,
                      const Rgb* skip = nullptr);

    // Draw pixel art written as rows of characters; each character is looked
    // up in the legend and characters not in it (use '.') are left untouched.
    void pattern(int x, int y, std::initializer_list<const char*> rows,
                 std::initializer_list<std::pair<char, Rgb>> legend);

    // Rings every shape with a one-pixel border: each `background` pixel
    // next to a non-background pixel becomes `outlineColour`.
    void outline(Rgb background, Rgb outlineColour, bool diagonals = false);

    // Nearest-neighbour enlargement, for previews.
    Canvas scaled(int factor) const;

    const std::vector<Rgb>& pixels() const { return pixels_; }

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

// Writes an 8-bit RGB PNG. When `key` is given, refuses (returns false and
// says why on stderr) if a pixel that is not exactly the key would convert
// to the key's RGB565 value, since it would turn transparent in the game.
bool writePng(const Canvas& canvas, const std::string& path, const Rgb* key = nullptr);

}  // namespace art
