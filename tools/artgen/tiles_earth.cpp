// Marks in the ground itself: dried mud, wind ripples, gravel, shell
// craters and scorch marks. Each stays inside its cell, ringed by plain
// desert, so it can be dropped among plain ground cells.
#include <cmath>

#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

// Position of a point on an ellipse-shaped patch: 0 at the centre, 1 on the rim.
double patchRadius(double x, double y, double cx, double cy, double rx, double ry) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return std::sqrt(u * u + v * v);
}

}  // namespace

// A pan of dried mud split into curled plates: seeds on a jittered grid
// give plates of even size; a crack is where two plates meet, and each
// plate's edge facing the light is lit.
Canvas crackCell(int variant) {
    Canvas c = groundCell();
    constexpr int kGrid = 5, kSpacing = 5;
    double sx[kGrid * kGrid], sy[kGrid * kGrid];
    for (int i = 0; i < kGrid * kGrid; ++i) {
        sx[i] = -1.5 + (i % kGrid) * kSpacing + (noise(variant, i, 31) - 0.5) * 3.0 + (i / kGrid % 2) * 2;
        sy[i] = -1.5 + (i / kGrid) * kSpacing + (noise(variant, i, 32) - 0.5) * 3.0;
    }
    const double rx = 5.5 + variant % 3, ry = 4.5 + (variant / 3) % 3;
    auto isCrack = [&](int x, int y) {
        double first = 1e9, second = 1e9;
        for (int i = 0; i < kGrid * kGrid; ++i) {
            const double d = std::hypot(x + 0.5 - sx[i], y + 0.5 - sy[i]);
            if (d < first) {
                second = first;
                first = d;
            } else if (d < second) {
                second = d;
            }
        }
        return second - first < 0.9;
    };
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const double d = patchRadius(x + 0.5, y + 0.5, 8, 8, rx, ry);
            if (d > 1.0) continue;
            Rgb colour = pal::sandLight;
            if (isCrack(x, y)) colour = d > 0.85 ? pal::sandGrainDark : pal::sandDark;
            else if (isCrack(x - 1, y) || isCrack(x, y - 1)) colour = pal::sandHighlight;
            else if (d > 0.85) colour = pal::sandGrainLight;
            c.set(x, y, colour);
        }
    return c;
}

// Wind ripples: wavy crests, lit on their windward face with the shaded lee
// below, fading out towards the edge of the patch.
Canvas rippleCell(int variant) {
    Canvas c = groundCell();
    const int spacing = 4 + variant % 2;
    const double phase = variant * 1.3, amplitude = 0.8 + (variant % 3) * 0.5;
    const bool diagonal = (variant / 3) % 2 == 1;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            if (patchRadius(x + 0.5, y + 0.5, 8, 8, 7.5, 6.5) > 1.0) continue;
            const double along = diagonal ? (x + y) * 0.5 : x;
            const double row = (diagonal ? (y - x) * 0.5 + 16 : y) -
                               amplitude * std::sin(along * 0.7 + phase);
            const int crest = static_cast<int>(std::floor(row)) % spacing;
            if (crest == 0) c.set(x, y, pal::sandLight);
            else if (crest == 1) c.set(x, y, pal::sandGrainDark);
        }
    return c;
}

// A scatter of small stones in a patch of coarse, darker grit.
Canvas gravelCell(int variant) {
    Canvas c = groundCell();
    const double rx = 5 + variant % 3, ry = 4 + variant % 2;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if (patchRadius(x + 0.5, y + 0.5, 8, 8, rx, ry) <= 1.0 && (x + y * 3 + variant) % 4 != 0)
                c.set(x, y, pal::sandGrainDark);
    for (int i = 0; i < 5 + variant % 3; ++i) {
        const int x = 4 + static_cast<int>(noise(variant, i, 41) * 8);
        const int y = 4 + static_cast<int>(noise(variant, i, 42) * 7);
        const bool grey = (i + variant) % 3 != 0;
        c.set(x, y, grey ? pal::rockLight : pal::sandHighlight);
        c.set(x + 1, y, grey ? pal::rock : pal::sandDark);
        c.set(x + 1, y + 1, inShadow(groundAt(x + 1, y + 1)));
    }
    return c;
}

// A shell crater: a raised rim lit on its outer upper left, the inner wall
// shaded on the upper left and lit on the lower right, a scorched floor.
Canvas craterCell(int variant) {
    Canvas c = groundCell();
    const double r = 4.0 + variant % 4;
    const double cx = 8 + (variant % 2 ? 0.5 : -0.5), cy = 8 + ((variant / 2) % 2 ? 0.5 : 0);
    const bool scorched = variant % 3 != 1;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / (r * 0.8);
            const double d = std::sqrt(dx * dx + dy * dy);
            const double towardLight = -(dx + dy) / std::max(d, 0.01);
            Rgb colour;
            if (d > 1.35) continue;
            if (d > 1.0) {
                if (towardLight > 0.3) colour = pal::sandLight;
                else if (towardLight < -0.3) colour = pal::sandGrainDark;
                else continue;
            } else if (d > 0.7) {
                colour = towardLight > 0.0 ? pal::sandShadow : pal::sandLight;
            }
            else if (d > 0.4) colour = towardLight > 0.3 ? pal::rockDark : pal::sandDark;
            else colour = scorched ? pal::smokeDark : pal::sandShadow;
            c.set(x, y, colour);
        }
    // Clods thrown out by the blast.
    for (int i = 0; i < 3; ++i) {
        const double a = noise(variant, i, 51) * 6.283;
        const int x = static_cast<int>(cx + std::cos(a) * (r + 2.5));
        const int y = static_cast<int>(cy + std::sin(a) * (r * 0.8 + 2));
        if (x >= 0 && y >= 0 && x < kCell - 1 && y < kCell - 1) {
            c.set(x, y, pal::sandDark);
            c.set(x + 1, y, pal::sandShadow);
        }
    }
    return c;
}

// Blackened sand where something burned: soot at the heart, a brown ring
// of singed sand round it and a few charred scraps.
Canvas scorchCell(int variant) {
    Canvas c = groundCell();
    const double rx = 4.5 + variant % 3, ry = 3.5 + (variant / 3) % 2;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const double wobble = 0.15 * std::sin(std::atan2(y - 8.0, x - 8.0) * 5 + variant);
            const double d = patchRadius(x + 0.5, y + 0.5, 8, 8, rx, ry) + wobble;
            if (d > 1.0) continue;
            Rgb colour = pal::sandDark;
            if (d < 0.45) colour = pal::smokeDark;
            else if (d < 0.7) colour = pal::smoke;
            else if (d < 0.85) colour = pal::sandShadow;
            c.set(x, y, colour);
        }
    c.pattern(5 + variant % 4, 7, {"kw.", ".k."}, {{'k', pal::ink}, {'w', pal::smokeLight}});
    if (variant % 2 == 0) c.pattern(9, 6 + variant % 3, {"k.", "kk"}, {{'k', pal::ink}});
    return c;
}

}  // namespace art::tiles
