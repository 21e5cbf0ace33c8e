// The plain desert ground and the shadow every object casts on it.
#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

// The desert is flat sand marked by hand with little wind ripples (a lit
// crest, then its shaded lee one row lower) and a few grains of grit, spread
// so that when the cell repeats they do not line up into stripes.
const char* const kGroundMarks[kCell] = {
    "................",
    "...........:::..",
    "..d..........,,.",
    "................",
    "......::........",
    ".::....,,.......",
    "...,.........l..",
    "...........d....",
    "................",
    "...:::..........",
    "......,,....::..",
    "..............,,",
    ":.........d.....",
    ".,..l...........",
    ".......:::......",
    "..........,,....",
};

}  // namespace

Rgb groundAt(int x, int y) {
    const int gx = x & (kCell - 1), gy = y & (kCell - 1);
    switch (kGroundMarks[gy][gx]) {
        case ':': return pal::sandGrainLight;
        case ',': return pal::sandGrainDark;
        case 'l': return pal::sandLight;
        case 'd': return pal::sandDark;
        default: return pal::sand;
    }
}

void fillGround(Canvas& c, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) c.set(i, j, groundAt(i, j));
}

Rgb inShadow(Rgb c) { return mix(c, pal::groundShadowTint, 0.42); }

Canvas groundCell() {
    Canvas c(kCell, kCell, pal::sand);
    fillGround(c, 0, 0, kCell, kCell);
    return c;
}

Mask maskOf(const Canvas& c, Rgb background) {
    Mask m(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.get(x, y) != background) m.mark(x, y);
    return m;
}

void castShadow(Canvas& c, const Mask& m, int length) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (m.at(x, y)) continue;
            bool shaded = false;
            for (int t = 1; t <= length && !shaded; ++t) shaded = m.at(x - t, y - t);
            if (shaded) c.set(x, y, inShadow(groundAt(x, y)));
        }
}

Canvas onGround(const std::function<void(Canvas&)>& draw, int shadow, bool mirrored) {
    Canvas shape(kCell, kCell, kTileKey);
    draw(shape);
    if (mirrored) {
        Canvas flipped(kCell, kCell, kTileKey);
        flipped.blitMirrored(shape, 0, 0, kCell, kCell, 0, 0);
        shape = flipped;
    }
    Canvas c = groundCell();
    castShadow(c, maskOf(shape, kTileKey), shadow);
    c.blit(shape, 0, 0, kCell, kCell, 0, 0, &kTileKey);
    return c;
}

}  // namespace art::tiles
