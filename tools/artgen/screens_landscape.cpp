#include "screens_landscape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "palette.h"
#include "screens_common.h"

namespace art::landscape {

namespace {

constexpr int kBottom = 240;

// A high streak of cloud: a bright upper edge over a soft, longer underside.
void paintCloudStreak(Canvas& c, int x, int y, int length) {
    const Rgb bright = mix(pal::skyLow, pal::white, 0.45);
    const Rgb soft = mix(pal::sky, pal::skyLow, 0.6);
    c.fillRect(x + length / 5, y, length * 3 / 5, 1, bright);
    c.fillRect(x, y + 1, length, 1, soft);
    c.fillRect(x + length / 3, y + 1, length / 3, 1, bright);
    c.fillRect(x - length / 6, y + 2, length / 2, 1, soft);
}

struct Mesa {
    int plateauLeft, plateauRight, top, cliff, baseLeft, baseRight;
    double haze;
};

double edgeLeft(const Mesa& m, int y) {
    const int foot = m.top + m.cliff;
    if (y <= foot) return m.plateauLeft - (y - m.top) * 0.12;
    const double t = double(y - foot) / (kHorizon - foot);
    const double cliffFoot = m.plateauLeft - m.cliff * 0.12;
    return cliffFoot + (m.baseLeft - cliffFoot) * std::sqrt(t);
}

double edgeRight(const Mesa& m, int y) {
    const int foot = m.top + m.cliff;
    if (y <= foot) return m.plateauRight + (y - m.top) * 0.12;
    const double t = double(y - foot) / (kHorizon - foot);
    const double cliffFoot = m.plateauRight + m.cliff * 0.12;
    return cliffFoot + (m.baseRight - cliffFoot) * std::sqrt(t);
}

// One step darker along the sandstone ramp, for strata and gullies.
Rgb deeper(Rgb c) {
    if (c == pal::mesaLight) return pal::mesa;
    if (c == pal::mesa) return pal::mesaDark;
    return pal::mesaShadow;
}

// Sunlit west faces, a shaded east face, layered strata and vertical
// gullies down the cliff, then a scree slope that fades into the sand.
Rgb mesaColour(const Mesa& m, int x, int y, double left, double right) {
    const double u = (x - left) / std::max(1.0, right - left);
    Rgb c = u < 0.2 ? pal::mesaLight : (u > 0.7 ? pal::mesaDark : pal::mesa);
    if (x >= static_cast<int>(right) - 1 && u > 0.7) c = pal::mesaShadow;
    const int row = y - m.top;
    if (row == 0) return u > 0.7 ? pal::mesa : pal::mesaLight;
    if (row <= m.cliff) {
        if (row % 6 == 3) c = deeper(c);
        if ((x * 7 + m.top) % 13 == 0 && row > 2 && row < m.cliff - 1) c = deeper(c);
        return c;
    }
    const double t = double(y - m.top - m.cliff) / (kHorizon - m.top - m.cliff);
    const Rgb scree = u > 0.62 ? pal::sandShadow : pal::sandDark;
    return screens::ditherOn(x, y, t * 1.2) ? scree : c;
}

void paintMesa(Canvas& c, const Mesa& m) {
    for (int y = m.top; y < kHorizon; ++y) {
        const double l = edgeLeft(m, y), r = edgeRight(m, y);
        for (int x = static_cast<int>(std::ceil(l)); x <= static_cast<int>(r); ++x)
            c.set(x, y, mix(mesaColour(m, x, y, l, r), pal::skyHaze, m.haze));
    }
}

// Sand colour of the open ground: hazy and pale far away, warmer close up.
Rgb groundAt(int x, int y) {
    const double t = double(y - kHorizon) / (kBottom - kHorizon);
    return screens::bandAt({pal::skyHaze, pal::sandLight, pal::sand, pal::sand},
                           std::pow(t, 0.7), x, y, 0.35);
}

// The plain as a height field in ground coordinates (x across, z into the
// distance). Each wave has a long windward rise and a short steep lee face,
// the way wind piles sand into dunes.
double duneProfile(double phase) {
    const double f = phase - std::floor(phase);
    return f < 0.75 ? f / 0.75 : (1 - f) / 0.25;
}

// Crests run across the view, bending gently; the steep lee faces look
// towards the viewer, away from the light.
double duneHeight(double gx, double gz) {
    const double bend = 0.45 * std::sin(gx * 0.11) + 0.2 * std::sin(gx * 0.29 + 1.0);
    return 1.4 * duneProfile(-(gz * 0.2 + bend)) + 0.2 * duneProfile(-(gz * 0.47 + gx * 0.03 + bend));
}

// The ground position under a pixel: far rows cover much more ground.
void groundPoint(int x, int y, double& gx, double& gz) {
    gz = 120.0 / (y - kHorizon);
    gx = (x - 160) * gz / 12.0;
}

// Lights the dune field from the upper left of the picture (from the left
// and from the far side), and sorts each pixel into one of five sand tones.
Rgb duneTone(int x, int y, double strength) {
    double gx, gz;
    groundPoint(x, y, gx, gz);
    const double e = 0.05;
    const double dx = (duneHeight(gx + e, gz) - duneHeight(gx - e, gz)) / (2 * e) * strength;
    const double dz = (duneHeight(gx, gz + e) - duneHeight(gx, gz - e)) / (2 * e) * strength;
    // Normal (-dx, 1, -dz) against light (-0.6, 0.65, 0.45).
    const double n = std::sqrt(dx * dx + 1 + dz * dz);
    const double lit = (0.6 * dx + 0.65 - 0.45 * dz) / n - 0.65;
    const Rgb base = groundAt(x, y);
    if (lit > 0.1) return screens::bandAt({pal::sandLight, pal::sandHighlight}, (lit - 0.1) * 8, x, y, 0.5);
    if (lit > -0.06) return base;
    return screens::bandAt({pal::sandDark, pal::sandShadow}, (-lit - 0.06) * 4, x, y, 0.5);
}

}  // namespace

double roadCentre(int y) {
    const double dy = y - kHorizon;
    return 206 + dy * 0.45 - 14.0 * std::exp(-dy / 18.0);
}

double roadHalfWidth(int y) { return 0.5 + (y - kHorizon) * 0.46; }

void paintSky(Canvas& c) {
    for (int y = 0; y < kHorizon; ++y) {
        const double t = double(y) / kHorizon;
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, screens::rampAt({pal::skyHigh, pal::sky, pal::skyLow, pal::skyHaze},
                                        std::pow(t, 1.3), x, y));
    }
    paintCloudStreak(c, 30, 58, 46);
    paintCloudStreak(c, 150, 64, 34);
    paintCloudStreak(c, 232, 54, 58);
    paintCloudStreak(c, 104, 72, 22);
}

void paintMesas(Canvas& c) {
    const Mesa far[] = {
        {112, 150, 88, 5, 100, 166, 0.62}, {162, 178, 91, 4, 156, 190, 0.66},
        {186, 214, 86, 6, 176, 228, 0.6},
    };
    const Mesa near[] = {
        {14, 64, 70, 14, -14, 104, 0.22}, {76, 86, 82, 8, 66, 100, 0.35},
        {246, 300, 74, 12, 224, 336, 0.2}, {282, 292, 62, 10, 276, 300, 0.2},
    };
    for (const Mesa& m : far) paintMesa(c, m);
    for (const Mesa& m : near) paintMesa(c, m);
}

void paintGround(Canvas& c) {
    for (int y = kHorizon; y < kBottom; ++y)
        for (int x = 0; x < c.width(); ++x) c.set(x, y, groundAt(x, y));
}

void paintDunes(Canvas& c) {
    for (int y = kHorizon + 2; y < kBottom; ++y) {
        const double depth = double(y - kHorizon) / (kBottom - kHorizon);
        // The dunes flatten out into the haze of the horizon, and in front
        // into the trodden plain where the defenders dug in.
        const double far = std::clamp((depth - 0.04) * 6, 0.0, 1.0);
        const double near = std::clamp((0.8 - depth) * 5, 0.0, 1.0);
        for (int x = 0; x < c.width(); ++x)
            if (screens::ditherOn(x, y, near)) c.set(x, y, duneTone(x, y, far));
    }
}

void paintRoad(Canvas& c) {
    for (int y = kHorizon + 1; y < kBottom; ++y) {
        const double dy = y - kHorizon;
        const double centre = roadCentre(y), half = roadHalfWidth(y);
        // Drifted sand creeps over the tarmac edges, more of it close up.
        const double driftLeft = smoothNoise(y, 0, 6, 17) * dy * 0.06;
        const double driftRight = smoothNoise(y, 0, 7, 29) * dy * 0.04;
        const double paint = std::max(1.0, dy * 0.025);
        const double world = 1800.0 / dy;
        const bool dash = std::fmod(world, 34.0) < 15.0;
        for (int x = static_cast<int>(centre - half - 2); x <= static_cast<int>(centre + half + 2); ++x) {
            const double off = x - centre;
            const double a = std::abs(off);
            const double drift = off < 0 ? driftLeft : driftRight;
            if (a > half + 1) continue;
            if (a > half) {
                c.set(x, y, pal::sandDark);
            } else if (a > half - drift) {
                c.set(x, y, pal::sandLight);
            } else if (a > half - drift - 1) {
                c.set(x, y, pal::asphaltDark);
            } else if (dash && a < paint) {
                c.set(x, y, pal::canvasLight);
            } else {
                // Two worn wheel tracks run a shade lighter than the rest.
                const bool track = std::abs(off + half * 0.5) < half * 0.14 ||
                                   std::abs(off - half * 0.46) < half * 0.14;
                c.set(x, y, track ? pal::asphaltLight : pal::asphalt);
            }
        }
    }
}

void paintPoles(Canvas& c) {
    struct Top { int x, y, arm; };
    std::vector<Top> tops;
    for (int i = 0; i < 9; ++i) {
        const int dy = static_cast<int>(150.0 / (1.0 + 0.78 * i));
        const int y = kHorizon + dy;
        const int x = static_cast<int>(roadCentre(y) + roadHalfWidth(y) * 1.45);
        const int height = dy * 9 / 10;
        const int w = std::max(1, dy / 28);
        const int arm = std::max(2, dy / 6);
        c.fillRect(x, y - height, w, height, pal::woodDark);
        if (w > 1) c.fillRect(x, y - height, 1, height, pal::wood);
        c.fillRect(x - arm, y - height + height / 10, 2 * arm + w, std::max(1, dy / 40), pal::woodDark);
        c.fillRect(x + w, y - 1, std::max(2, dy / 8), 1, pal::sandShadow);
        tops.push_back({x, y - height + height / 10, arm});
    }
    // The wires sag between poles.
    for (size_t i = 0; i + 1 < tops.size(); ++i)
        for (int side : {-1, 1}) {
            const double x0 = tops[i].x + side * tops[i].arm, y0 = tops[i].y;
            const double x1 = tops[i + 1].x + side * tops[i + 1].arm, y1 = tops[i + 1].y;
            const int steps = static_cast<int>(std::abs(x1 - x0) + std::abs(y1 - y0)) + 1;
            const double sag = std::abs(x1 - x0) * 0.08;
            for (int s = 0; s <= steps; ++s) {
                const double t = double(s) / steps;
                c.set(static_cast<int>(x0 + (x1 - x0) * t),
                      static_cast<int>(y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)), pal::rockShadow);
            }
        }
}

}  // namespace art::landscape
