#include "screens_props.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "palette.h"

namespace art::props {

namespace {

constexpr double kPi = 3.14159265358979;

// Light falls from the upper left: a face whose outward direction points
// there is brightest.
Rgb facetColour(double nx, double ny) {
    const double lit = -(nx + ny) / std::sqrt(2.0);
    if (lit > 0.55) return pal::rockLight;
    if (lit > -0.05) return pal::rock;
    return pal::rockDark;
}

}  // namespace

void paintBoulder(Canvas& c, int cx, int cy, int rx, int ry, uint32_t seed) {
    // Its shadow on the sand first, stretched to the lower right.
    c.fillEllipse(cx + rx / 3, cy + ry / 2, rx, std::max(1, ry / 2), pal::sandDark);
    c.fillEllipse(cx + rx / 4, cy + ry / 2, rx * 3 / 4, std::max(1, ry / 3), pal::sandShadow);

    Canvas rock(2 * rx + 5, 2 * ry + 5, kSpriteKey);
    const int ox = rx + 2, oy = ry + 2;
    const int n = 8;
    std::vector<std::pair<int, int>> rim;
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n + (noise(i, 0, seed) - 0.5) * 0.5;
        const double r = 0.8 + 0.2 * noise(i, 1, seed);
        double px = ox + std::cos(a) * rx * r, py = oy + std::sin(a) * ry * r;
        py = std::min(py, oy + ry * 0.6);  // boulders sit flat on the ground
        rim.push_back({static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))});
        angles.push_back(a);
    }
    // The top face sits up and to the left of the middle.
    const double tx = ox - rx * 0.18, ty = oy - ry * 0.3;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double mid = (angles[i] + angles[j] + (j == 0 ? 2 * kPi : 0)) / 2;
        rock.fillPolygon({{static_cast<int>(tx), static_cast<int>(ty)}, rim[i], rim[j]},
                         facetColour(std::cos(mid), std::sin(mid)));
    }
    std::vector<std::pair<int, int>> top;
    for (const auto& p : rim)
        top.push_back({static_cast<int>(std::lround(tx + (p.first - tx) * 0.42)),
                       static_cast<int>(std::lround(ty + (p.second - ty) * 0.42))});
    rock.fillPolygon(top, mix(pal::rock, pal::rockLight, 0.5));
    rock.outline(kSpriteKey, pal::rockShadow);
    c.blit(rock, 0, 0, rock.width(), rock.height(), cx - ox, cy - oy, &kSpriteKey);
}

void paintBush(Canvas& c, int x, int y, bool large) {
    const std::initializer_list<std::pair<char, Rgb>> legend = {
        {'G', pal::bushLight}, {'g', pal::bush}, {'b', pal::bushDark},
        {'t', pal::twig}, {'s', pal::sandDark}};
    if (large) {
        c.pattern(x, y - 6,
                  {
                      "..G..G...",
                      ".GgG.gG..",
                      "GgbGgbgG.",
                      ".gbgtbgbg",
                      "..btbtbb.",
                      "...ssssss",
                  },
                  legend);
    } else {
        c.pattern(x, y - 4,
                  {
                      ".G.G..",
                      "GgGgb.",
                      ".btbs.",
                      "..sss.",
                  },
                  legend);
    }
}

void paintHedgehog(Canvas& c, int x, int y) {
    c.pattern(x, y - 13,
              {
                  "Lm...........mk",
                  "LLm.........mdk",
                  ".LLm.......mdk.",
                  "..LLm..L..mdk..",
                  "...LLm.Ldmdk...",
                  "....LLmLddk....",
                  ".....LLLdk.....",
                  "....mdkLLdk....",
                  "...mdk.LdLLm...",
                  "..mdk..Ld.LLm..",
                  ".mdk...Ld..LLm.",
                  "mdk..s.Ld.s.LLm",
                  ".sssss.ssssssss",
              },
              {{'L', pal::metalLight}, {'m', pal::metal}, {'d', pal::metalDark}, {'k', pal::gun},
               {'s', pal::sandShadow}});
}

void paintCrater(Canvas& c, int cx, int cy, int rx, int ry) {
    // The rim of thrown-up sand: lit on the upper left, its outer slope in
    // shadow on the lower right.
    c.fillEllipse(cx + 2, cy + 1, rx + 3, ry + 2, pal::sandShadow);
    c.fillEllipse(cx, cy, rx + 3, ry + 2, pal::sandHighlight);
    // Inside, the wall under the upper-left lip lies in shadow and the wall
    // opposite faces the light; the bottom is scorched.
    c.fillEllipse(cx, cy, rx, ry, pal::rockDark);
    c.fillEllipse(cx + rx / 5, cy + ry / 3, rx * 4 / 5, ry * 2 / 3, pal::sandShadow);
    c.fillEllipse(cx + rx / 3, cy + ry / 2, rx / 2, std::max(1, ry / 3), pal::sandDark);
    c.fillEllipse(cx - rx / 8, cy, rx / 3, std::max(1, ry / 3), pal::rockShadow);
    // A few clods thrown out by the blast.
    for (int i = 0; i < 7; ++i) {
        const double a = 0.9 * i + 0.4;
        const int px = cx + static_cast<int>(std::cos(a) * (rx + 6 + (i % 3) * 2));
        const int py = cy + static_cast<int>(std::sin(a) * (ry + 4 + (i % 2)));
        c.set(px, py, pal::sandShadow);
        c.set(px - 1, py, pal::sandHighlight);
    }
}

void paintSandbagWall(Canvas& c, int x, int y, int bagsWide, int rows) {
    const Rgb seam = mix(pal::twigDark, pal::ink, 0.3);
    // The wall's shadow on the sand, cast to the lower right.
    c.fillRect(x + 4, y + rows * 6 + 2, bagsWide * 16, 2, pal::sandShadow);
    // Bottom row first: each row above rests on it and hides its top.
    for (int row = rows - 1; row >= 0; --row) {
        const int shift = (row % 2) * 8;
        for (int b = -1; b < bagsWide; ++b)
            c.pattern(x + b * 16 + shift, y + row * 6,
                      {
                          "...oooooooooo...",
                          ".ooLLLLLLLLLLoo.",
                          "oLLcLLLLLLLLcmmo",
                          "oLmcmmmmmmmmcmdo",
                          "oLmcmmmmmmmmcddo",
                          "ommcmmmmmmmmcddo",
                          ".ooddddddddddoo.",
                          "...oooooooooo...",
                      },
                      {{'o', seam}, {'L', pal::canvasLight}, {'m', pal::canvas},
                       {'d', pal::canvasDark}, {'c', pal::canvasDark}});
    }
}

}  // namespace art::props
