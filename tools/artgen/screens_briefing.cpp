// The briefing screen (also behind the mission results): an old order
// sheet on the desk. The game types its texts onto the paper, so the middle
// of the sheet stays pale and plain; age shows only towards the edges.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "images.h"
#include "lettering.h"
#include "palette.h"
#include "screens_common.h"
#include "screens_desk.h"

namespace art {

namespace {

constexpr int kLeft = 38, kTop = 7, kRight = 303, kBottom = 234;
constexpr int kDogEar = 15;

// How far a pixel lies inside the sheet (negative: off the sheet).
int insetOf(int x, int y) {
    return std::min(std::min(x - kLeft, kRight - x), std::min(y - kTop, kBottom - y));
}

bool onSheet(int x, int y) {
    if (insetOf(x, y) < 0) return false;
    return (kRight - x) + (kBottom - y) >= kDogEar;
}

// Pale in the middle, yellowing and browning towards the worn edges.
Rgb sheetColour(int x, int y) {
    const int inset = insetOf(x, y);
    const double blotch = smoothNoise(x, y, 12, 41) - 0.5;
    const double age = 1.0 - (inset + blotch * 6) / 11.0;
    if (inset == 0) return pal::paperDark;
    if (age <= 0) return pal::paperLight;
    return screens::bandAt({pal::paperLight, pal::paper, pal::paperDark}, age * 0.85, x, y, 0.6);
}

void paintShadowAndSheet(Canvas& c) {
    // The sheet lifts a little off the desk: its shadow falls lower right.
    for (int y = kTop + 3; y <= kBottom + 3; ++y)
        for (int x = kLeft + 3; x <= kRight + 3; ++x)
            if (onSheet(x - 3, y - 3) && !onSheet(x, y)) c.set(x, y, shade(c.get(x, y), -0.45));
    for (int y = kTop; y <= kBottom; ++y)
        for (int x = kLeft; x <= kRight; ++x) {
            if (!onSheet(x, y)) continue;
            // Small nicks along the edge where the paper has frayed.
            if (insetOf(x, y) == 0 && noise(x, y, 7) > 0.86) continue;
            c.set(x, y, sheetColour(x, y));
        }
}

// The folded-over corner shows the back of the paper, lit from above left,
// with a crisp fold line and a thin shadow under its edges.
void paintDogEar(Canvas& c) {
    for (int v = 0; v <= kDogEar + 1; ++v)
        for (int u = 0; u <= kDogEar + 1; ++u) {
            const int x = kRight - u, y = kBottom - v;
            if (u + v < kDogEar) continue;
            if (u > kDogEar || v > kDogEar) {
                if (u + v > kDogEar + 1 && u <= kDogEar + 1 && v <= kDogEar + 1)
                    c.set(x, y, pal::paperDark);
                continue;
            }
            Rgb col = u + v == kDogEar ? pal::paper : pal::paperLight;
            if (u == kDogEar || v == kDogEar) col = pal::paperDark;
            c.set(x, y, col);
        }
}

// A rubber stamp, slightly askew, with the ink worn thin in places.
void paintStamp(Canvas& c, int boxX, int boxY, int w, int h, const std::string& word) {
    letters::Mask stamp(w, h);
    for (int x = 0; x < w; ++x)
        for (int t : {0, 1, h - 2, h - 1, 3, h - 4}) stamp.put(x, t);
    for (int y = 0; y < h; ++y)
        for (int t : {0, 1, w - 2, w - 1, 3, w - 4}) stamp.put(t, y);
    const letters::Face face{2, 2, 1, 1};
    const letters::Mask text = letters::renderText(word, face);
    const int tx = (w - text.width) / 2, ty = (h - text.height) / 2;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x)
            if (text.at(x, y)) stamp.put(tx + x, ty + y);
    const double angle = -0.045, ca = std::cos(angle), sa = std::sin(angle);
    const double cx = w / 2.0, cy = h / 2.0;
    for (int y = -4; y < h + 4; ++y)
        for (int x = -4; x < w + 4; ++x) {
            // Sample the upright stamp at the point that lands on (x, y).
            const double dx = x - cx, dy = y - cy;
            const int sx = static_cast<int>(std::floor(cx + dx * ca + dy * sa));
            const int sy = static_cast<int>(std::floor(cy - dx * sa + dy * ca));
            if (!stamp.at(sx, sy)) continue;
            const double ink = smoothNoise(sx, sy, 3, 23);
            if (ink < 0.12) continue;
            const Rgb under = c.get(boxX + x, boxY + y);
            c.set(boxX + x, boxY + y, mix(under, pal::red, ink < 0.3 ? 0.6 : 0.88));
        }
}

// The headquarters seal in the top left corner: a ring round a star,
// printed in faded ink.
void paintSeal(Canvas& c, int cx, int cy) {
    const Rgb ink = mix(pal::paperLight, pal::blueDark, 0.45);
    c.circle(cx, cy, 15, ink);
    c.circle(cx, cy, 14, ink);
    c.circle(cx, cy, 11, ink);
    const double pi = 3.14159265358979;
    std::vector<std::pair<int, int>> star;
    for (int i = 0; i < 10; ++i) {
        const double a = -pi / 2 + i * pi / 5;
        const double r = i % 2 == 0 ? 9.5 : 3.8;
        star.push_back({cx + static_cast<int>(std::lround(std::cos(a) * r)),
                        cy + static_cast<int>(std::lround(std::sin(a) * r))});
    }
    c.fillPolygon(star, ink);
}

void paintRule(Canvas& c, int y) {
    const Rgb line = mix(pal::paperLight, pal::paperDark, 0.7);
    c.fillRect(53, y, 240, 1, line);
}

// The dotted line of the form field the mission's name is typed on.
void paintFieldLine(Canvas& c, int x0, int x1, int y) {
    const Rgb dot = mix(pal::paperLight, pal::paperDark, 0.8);
    for (int x = x0; x <= x1; x += 2) c.set(x, y, dot);
}

}  // namespace

Canvas makeBriefingScreen() {
    Canvas c(320, 240, pal::desk);
    desk::paintPlanks(c);
    desk::paintPencil(c, 14, 118);
    paintShadowAndSheet(c);
    paintDogEar(c);
    paintSeal(c, 76, 34);
    paintStamp(c, 156, 19, 100, 32, "BRIEFING");
    paintRule(c, 56);
    paintFieldLine(c, 104, 292, 81);
    letters::Style label;
    label.face = letters::Face{1, 1, 0, 1};
    label.bands = {pal::ink};
    letters::drawStyled(c, 59, 70, "MISSION:", label);
    desk::paintCoffeeRing(c, 278, 212, 15);
    desk::paintPaperClip(c, 112, kTop);
    return c;
}

}  // namespace art
