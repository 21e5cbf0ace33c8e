// Rocks and boulders: faceted stones, each facet shaded by which way it
// turns towards the light, in grey granite or red sandstone.
#include <cmath>

#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

struct StoneTones {
    Rgb light, mid, dark, edge;
};

const StoneTones kGranite{pal::rockLight, pal::rock, pal::rockDark, pal::rockShadow};
const StoneTones kSandstone{pal::sandstoneLight, pal::sandstone, pal::sandstoneDark, pal::sandstoneShadow};

// Draws a stone centred on (cx, cy) onto a key-filled canvas. Its outline
// is a lumpy ellipse; inside, facets are the regions nearest to a handful
// of seed points, each lit according to where it sits on the stone.
void drawStone(Canvas& c, double cx, double cy, double r, uint32_t seed, const StoneTones& tones) {
    constexpr int kLumps = 9, kFacets = 5;
    double lump[kLumps];
    for (int i = 0; i < kLumps; ++i) lump[i] = 0.78 + 0.22 * noise(i, 0, seed);
    double fx[kFacets], fy[kFacets];
    for (int i = 0; i < kFacets; ++i) {
        fx[i] = cx + (noise(i, 1, seed) - 0.5) * r * 1.3;
        fy[i] = cy + (noise(i, 2, seed) - 0.5) * r * 1.0;
    }
    Canvas shape(c.width(), c.height(), kTileKey);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) / 0.78;
            const double angle = std::atan2(dy, dx) + 3.14159265;
            const double k = angle / 6.2831853 * kLumps;
            const int i0 = static_cast<int>(k) % kLumps, i1 = (i0 + 1) % kLumps;
            const double reach = r * (lump[i0] + (lump[i1] - lump[i0]) * (k - std::floor(k)));
            if (std::hypot(dx, dy) > reach) continue;
            int nearest = 0;
            for (int i = 1; i < kFacets; ++i)
                if (std::hypot(x - fx[i], y - fy[i]) < std::hypot(x - fx[nearest], y - fy[nearest])) nearest = i;
            // The facet faces the way its seed lies from the stone's centre,
            // tipped up a little so the top of the stone is lit.
            const double facing = -((fx[nearest] - cx) + (fy[nearest] - cy) * 1.4) / r + 0.25;
            Rgb colour = tones.mid;
            if (facing > 0.45) colour = tones.light;
            else if (facing < -0.2) colour = tones.dark;
            shape.set(x, y, colour);
        }
    // Lit rims on the upper left and a dark rim on the lower right.
    Canvas shaded = shape;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (shape.get(x, y) == kTileKey) continue;
            if (shape.get(x + 1, y + 1) == kTileKey || shape.get(x, y + 1) == kTileKey)
                shaded.set(x, y, tones.dark);
            else if (shape.get(x - 1, y - 1) == kTileKey && shape.get(x, y) != tones.dark)
                shaded.set(x, y, tones.light);
        }
    shaded.outline(kTileKey, tones.edge);
    c.blit(shaded, 0, 0, c.width(), c.height(), 0, 0, &kTileKey);
}

const StoneTones& tonesFor(int variant) { return variant % 3 == 2 ? kSandstone : kGranite; }

}  // namespace

// One stone, or a large one with a small one beside it.
Canvas rockCell(int variant) {
    const double r = 3.0 + variant % 4;
    return onGround(
        [&](Canvas& c) {
            drawStone(c, 7.5, 8.0, r, 600 + variant, tonesFor(variant));
            if (variant % 4 < 2) drawStone(c, 12.5, 12.5, 2.0, 700 + variant, tonesFor(variant));
        },
        2);
}

// A big boulder drawn whole on a 2 x 2 cell canvas and cut into quarters.
Canvas boulderCell(int variant) {
    const int which = variant / 4, quarter = variant % 4;
    Canvas shape(2 * kCell, 2 * kCell, kTileKey);
    drawStone(shape, 15.5, 16.5, 12.5, 800 + which, which % 2 ? kSandstone : kGranite);
    drawStone(shape, 26.0, 26.5, 3.5, 900 + which, which % 2 ? kSandstone : kGranite);
    Canvas big(2 * kCell, 2 * kCell, pal::sand);
    fillGround(big, 0, 0, 2 * kCell, 2 * kCell);
    castShadow(big, maskOf(shape, kTileKey), 3);
    big.blit(shape, 0, 0, 2 * kCell, 2 * kCell, 0, 0, &kTileKey);
    Canvas cell(kCell, kCell, pal::sand);
    cell.blit(big, (quarter % 2) * kCell, (quarter / 2) * kCell, kCell, kCell, 0, 0);
    return cell;
}

}  // namespace art::tiles
