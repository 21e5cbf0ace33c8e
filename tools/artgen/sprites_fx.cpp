#include "sprites_fx.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "palette.h"

namespace art::fx {
namespace {

// Fire colours from hottest to coolest; a band index picks one.
const Rgb kFireBands[4] = {pal::fireWhite, pal::fireYellow, pal::fireOrange, pal::fireRed};

// How far (in pixels) a point lies inside the union of puffs; <= 0 outside.
double insideDepth(const std::vector<Puff>& puffs, double x, double y) {
    double best = -1e9;
    for (const Puff& p : puffs) best = std::max(best, p.r - std::hypot(x - p.x, y - p.y));
    return best;
}

// The band a point gets from its distance to the hot centre.
int bandFromCore(double t) {
    if (t < 0.30) return 0;
    if (t < 0.55) return 1;
    if (t < 0.80) return 2;
    return 3;
}

// The hottest band allowed at a given depth, so the rim is always red and
// orange whatever the size of the lobe.
int bandFromEdge(double depth) {
    if (depth < 1.6) return 3;
    if (depth < 3.2) return 2;
    if (depth < 4.8) return 1;
    return 0;
}

}  // namespace

void drawFireball(Canvas& c, const Fireball& fire) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double depth = insideDepth(fire.puffs, px, py);
            if (depth <= 0) continue;
            const double t = std::hypot(px - fire.hotX, py - fire.hotY) / fire.heatRadius;
            c.set(x, y, kFireBands[std::max(bandFromCore(t), bandFromEdge(depth))]);
        }
}

void drawSmoke(Canvas& c, const std::vector<Puff>& puffs, double warmth, bool thin) {
    // Thin smoke is the same ramp moved one step toward the light.
    const Rgb highlight = thin ? mix(pal::smokeLight, pal::sandHighlight, 0.35) : pal::smokeLight;
    const Rgb body = thin ? pal::smokeLight : pal::smoke;
    const Rgb shadow = thin ? pal::smoke : pal::smokeDark;
    const Rgb glow = mix(shadow, pal::fireRed, warmth);
    for (const Puff& p : puffs) {
        const int r = static_cast<int>(std::ceil(p.r));
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i) {
                const double cx = std::floor(p.x) + i + 0.5 - p.x;
                const double cy = std::floor(p.y) + j + 0.5 - p.y;
                const double d = std::hypot(cx, cy);
                if (d > p.r) continue;
                // Ball shading: a highlight near the upper-left, a shadow
                // crescent on the far side from it, plain smoke between.
                const double fromLight = std::hypot(cx + p.r * 0.35, cy + p.r * 0.35) / p.r;
                Rgb col = body;
                if (fromLight < 0.5) col = highlight;
                if (fromLight > 1.05) col = cy > p.r * 0.2 ? glow : shadow;
                c.set(static_cast<int>(std::floor(p.x)) + i, static_cast<int>(std::floor(p.y)) + j,
                      col);
            }
    }
}

void drawFlash(Canvas& c, int x, int y, int core, int rayLong, int rayShort) {
    for (int k = 1; k <= rayShort; ++k) {
        const Rgb col = k < rayShort - 1 ? pal::fireYellow : pal::fireOrange;
        c.set(x + k, y + k, col);
        c.set(x - k, y + k, col);
        c.set(x + k, y - k, col);
        c.set(x - k, y - k, col);
    }
    for (int k = 1; k <= rayLong; ++k) {
        const Rgb col = k < rayLong / 2 ? pal::fireWhite
                        : k < rayLong - 1 ? pal::fireYellow : pal::fireOrange;
        c.set(x + k, y, col);
        c.set(x - k, y, col);
        c.set(x, y + k, col);
        c.set(x, y - k, col);
    }
    c.fillCircle(x, y, core + 2, pal::fireOrange);
    c.fillCircle(x, y, core + 1, pal::fireYellow);
    c.fillCircle(x, y, core, pal::fireWhite);
}

void drawDebris(Canvas& c, int x, int y, int size) {
    const std::initializer_list<std::pair<char, Rgb>> legend = {
        {'L', pal::rockLight}, {'r', pal::rock}, {'d', pal::rockDark}, {'o', pal::rockShadow}};
    if (size == 0) {
        c.pattern(x, y, {"ro", "oo"}, legend);
    } else if (size == 1) {
        c.pattern(x, y, {"Lro", "rdo", ".o."}, legend);
    } else {
        c.pattern(x, y, {".Lr.", "Lrdo", "rddo", ".oo."}, legend);
    }
}

void drawSpark(Canvas& c, int x, int y, int dx, int dy, int length) {
    const Rgb trail[] = {pal::fireWhite, pal::fireYellow, pal::fireOrange, pal::fireRed};
    for (int k = 0; k < length; ++k)
        c.set(x - dx * k, y - dy * k, trail[std::min(k, 3)]);
}

void drawEmber(Canvas& c, int x, int y, bool hot) {
    c.set(x, y, hot ? pal::fireYellow : pal::fireOrange);
    c.set(x, y + 1, pal::fireRed);
}

}  // namespace art::fx
