/*
 * Paints shapes, copies and text patterns onto an in-memory grid of RGB pixels, stored row by row.
 * The drawing methods all end in set, which drops points outside the canvas, so a shape may hang
 * over an edge without its own clipping. Later drawing overwrites earlier drawing, with no
 * blending. The colour and noise helpers keep no state: the same arguments give the same result,
 * so generated pictures are repeatable.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

// Keeps the top 5, 6 and 5 bits of red, green and blue: {255, 128, 8} gives 31, 32 and 1, packed
// as 0xFC01.
uint16_t toRgb565(Rgb c) {
    return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

// Clamping comes before the cast, which would otherwise wrap a value such as 256 round to 0.
static uint8_t clampByte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// A t outside 0 to 1 runs past the two colours and is caught by clampByte.
Rgb mix(Rgb a, Rgb b, double t) {
    return {clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t),
            clampByte(a.b + (b.b - a.b) * t)};
}

// The sign picks the direction: 0.5 takes a channel of 100 to 178, -0.5 takes it to 50, and 1 and
// -1 reach pure white and black.
Rgb shade(Rgb c, double amount) {
    return amount >= 0 ? mix(c, Rgb{255, 255, 255}, amount) : mix(c, Rgb{0, 0, 0}, -amount);
}

// Hashes the position and seed in wrapping unsigned arithmetic, so negative coordinates work too.
// The low 24 bits divided by 2^24 give a value from 0 up to but not including 1.
double noise(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// Blends the noise at the four corners of the grid cell around the point; a larger cell gives
// broader patches. The cell must not be zero.
double smoothNoise(double x, double y, double cell, uint32_t seed) {
    double fx = x / cell, fy = y / cell;
    // Floor, not truncation, keeps the fractions in 0 to 1 left of zero: -0.25 belongs to cell -1
    // with fraction 0.75.
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    // Eases the fraction so that its slope is zero at both ends (0.25 becomes 0.15625); plain
    // linear blending would show creases along the cell borders.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = noise(ix, iy, seed), b = noise(ix + 1, iy, seed);
    double c = noise(ix, iy + 1, seed), d = noise(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Canvas::set(int x, int y, Rgb c) {
    if (inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

// Outside the canvas this returns a default Rgb, which a caller can't tell from a real pixel of
// that colour; the blits therefore test inside first.
Rgb Canvas::get(int x, int y) const {
    return inside(x, y) ? pixels_[static_cast<size_t>(y) * width_ + x] : Rgb{};
}

void Canvas::fillRect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::rect(int x, int y, int w, int h, Rgb c) {
    fillRect(x, y, w, 1, c);
    fillRect(x, y + h - 1, w, 1, c);
    fillRect(x, y, 1, h, c);
    fillRect(x + w - 1, y, 1, h, c);
}

// Bresenham's line in whole numbers, both ends included. From (0, 0) to (3, 1) it paints (0, 0),
// (1, 0), (2, 1), (3, 1).
void Canvas::line(int x0, int y0, int x1, int y1, Rgb c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use this one copy of the error, so a single pass can step in x and y together
        // for a diagonal move.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::fillCircle(int cx, int cy, int r, Rgb c) { fillEllipse(cx, cy, r, r, c); }

// Walks one eighth of the circle, from (r, 0) to the diagonal, and mirrors each point into the
// other seven. Radius 0 paints one pixel, unlike fillCircle, which paints none.
void Canvas::circle(int cx, int cy, int r, Rgb c) {
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (auto& p : pts) set(cx + p[0], cy + p[1], c);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

void Canvas::fillEllipse(int cx, int cy, int rx, int ry, Rgb c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = -ry; j <= ry; ++j)
        for (int i = -rx; i <= rx; ++i) {
            double u = static_cast<double>(i) / rx, v = static_cast<double>(j) / ry;
            // The small slack keeps points exactly on the rim, such as (3, 4) at radius 5, from
            // being lost to rounding.
            if (u * u + v * v <= 1.0 + 1e-9) set(cx + i, cy + j, c);
        }
}

// Fills by the even-odd rule, row by row, so areas where the outline overlaps itself can stay
// empty. The last point joins back to the first.
void Canvas::fillPolygon(const std::vector<std::pair<int, int>>& pts, Rgb c) {
    if (pts.size() < 3) return;
    int minY = pts[0].second, maxY = pts[0].second;
    for (auto& p : pts) {
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    for (int y = minY; y <= maxY; ++y) {
        std::vector<double> xs;
        // Sampling at the row's middle never meets a whole-number vertex, so horizontal edges drop
        // out and crossings come in pairs.
        double sy = y + 0.5;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto a = pts[i], b = pts[(i + 1) % pts.size()];
            if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy)) {
                double t = (sy - a.second) / static_cast<double>(b.second - a.second);
                xs.push_back(a.first + t * (b.first - a.first));
            }
        }
        std::sort(xs.begin(), xs.end());
        // Paints pixels whose centres lie between two crossings: crossings at 0 and 4 fill columns
        // 0 to 3.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x <= static_cast<int>(std::floor(xs[i + 1] - 0.5)); ++x)
                set(x, y, c);
    }
}

void Canvas::blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, const Rgb* skip) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Source pixels outside src leave the destination as it was.
            if (!src.inside(sx + i, sy + j)) continue;
            Rgb c = src.get(sx + i, sy + j);
            if (skip && c == *skip) continue;
            set(dx + i, dy + j, c);
        }
}

void Canvas::blitMirrored(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy,
                          const Rgb* skip) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Columns are read from the right: with w 8, the first one painted comes from sx + 7.
            if (!src.inside(sx + w - 1 - i, sy + j)) continue;
            Rgb c = src.get(sx + w - 1 - i, sy + j);
            if (skip && c == *skip) continue;
            set(dx + i, dy + j, c);
        }
}

// Characters missing from the legend leave the canvas untouched, so they serve as transparent
// pixels. Where a character is listed twice, the first entry wins.
void Canvas::pattern(int x, int y, std::initializer_list<const char*> rows,
                     std::initializer_list<std::pair<char, Rgb>> legend) {
    int j = 0;
    for (const char* row : rows) {
        for (int i = 0; row[i] != '\0'; ++i)
            for (auto& entry : legend)
                if (entry.first == row[i]) {
                    set(x + i, y + j, entry.second);
                    break;
                }
        ++j;
    }
}

// Paints background pixels that touch the shape, so the shape itself loses none of its own.
void Canvas::outline(Rgb background, Rgb outlineColour, bool diagonals) {
    // Neighbours are judged on this copy; on the live pixels, each new outline pixel would count
    // as solid and the outline would spread.
    std::vector<Rgb> before = pixels_;
    auto solid = [&](int x, int y) {
        return inside(x, y) && before[static_cast<size_t>(y) * width_ + x] != background;
    };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (before[static_cast<size_t>(y) * width_ + x] != background) continue;
            bool edge = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
            if (diagonals)
                edge = edge || solid(x - 1, y - 1) || solid(x + 1, y - 1) || solid(x - 1, y + 1) ||
                       solid(x + 1, y + 1);
            if (edge) set(x, y, outlineColour);
        }
}

// Repeats each pixel as a square block: at factor 3, columns 0 to 2 all read source column 0.
Canvas Canvas::scaled(int factor) const {
    Canvas out(width_ * factor, height_ * factor, Rgb{});
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) out.set(x, y, get(x / factor, y / factor));
    return out;
}

}  // namespace art
