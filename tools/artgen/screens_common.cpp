/*
 * Picks one ramp colour per pixel and shades rectangles in place. Both ramp functions find the two
 * entries around a position and let ditherOn choose between them by pixel coordinates. The ramp
 * needs at least one entry.
 */
#include "screens_common.h"

#include <algorithm>
#include <cmath>

namespace art::screens {

bool ditherOn(int x, int y, double t) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Rounds to the nearest quarter: t = 0.3 becomes 0.25, so 4 of every 16 cells are on.
    const double quarter = std::floor(std::clamp(t, 0.0, 1.0) * 4.0 + 0.5) / 4.0;
    return quarter * 16.0 > kBayer[y & 3][x & 3];
}

Rgb rampAt(const std::vector<Rgb>& ramp, double pos, int x, int y) {
    const int last = static_cast<int>(ramp.size()) - 1;
    const double p = std::clamp(pos, 0.0, 1.0) * last;
    const int i = std::min(last, static_cast<int>(std::floor(p)));
    if (i == last) return ramp[last];
    return ditherOn(x, y, p - i) ? ramp[i + 1] : ramp[i];
}

Rgb bandAt(const std::vector<Rgb>& ramp, double pos, int x, int y, double soft) {
    const int last = static_cast<int>(ramp.size()) - 1;
    const double p = std::clamp(pos, 0.0, 1.0) * last;
    const int i = std::min(last, static_cast<int>(std::floor(p)));
    if (i == last) return ramp[last];
    // With soft = 0.5, fractions 0.25 to 0.75 stretch to 0 to 1. It must be above zero.
    const double f = std::clamp((p - i - 0.5) / soft + 0.5, 0.0, 1.0);
    return ditherOn(x, y, f) ? ramp[i + 1] : ramp[i];
}

void shadeRect(Canvas& canvas, int x, int y, int w, int h, double amount) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (canvas.inside(i, j)) canvas.set(i, j, shade(canvas.get(i, j), amount));
}

}  // namespace art::screens
