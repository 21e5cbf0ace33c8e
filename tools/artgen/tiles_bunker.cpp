// The concrete bunker of the base, seen from above and the front: a flat
// roof slab over a front wall with firing slits and a steel door.
#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

// The bunker's outline on its 64 x 64 scratch canvas. Its shadow, twelve
// pixels long, reaches four pixels past the 48 x 48 block: those pixels
// are the separate shadow cells. Inside the block the shadow ends exactly
// on the cell edge, a straight edge like any shadow's, so the bunker also
// stands on its own against plain desert. The roof starts low enough that
// the shadow's slanted upper edge leaves the cell right of the top row plain.
constexpr int kLeft = 4, kTop = 8, kRight = 40, kBottom = 40;
constexpr int kShadow = 12;
constexpr int kRoofBottom = 26;  // last row of the roof slab

// The roof slab has bevelled edges: lit where they face the light, dark
// where they turn away from it, around a flat top split by pour joints.
void drawRoof(Canvas& c) {
    const int l = kLeft + 1, r = kRight - 2, t = kTop + 1, b = kRoofBottom;
    c.fillRect(l, t, r - l + 1, b - t + 1, pal::concrete);
    c.fillRect(l, t, r - l + 1, 2, pal::concreteLight);
    c.fillRect(l, t, 2, b - t + 1, pal::concreteLight);
    c.fillRect(r - 1, t + 1, 2, b - t, pal::concreteDark);
    c.fillRect(l + 1, b - 1, r - l - 1, 2, pal::concreteDark);
    c.set(r - 1, t + 1, pal::concrete);
    c.set(l + 1, b - 1, pal::concrete);
    for (int x : {kLeft + 13, kLeft + 25}) {
        c.fillRect(x, t + 3, 1, b - t - 5, pal::concreteDark);
        c.fillRect(x + 1, t + 3, 1, b - t - 5, pal::concreteLight);
    }
    // A hairline crack across the middle panel.
    c.pattern(kLeft + 16, kTop + 9, {"d...", ".dd.", "...d", "...d"}, {{'d', pal::concreteDark}});
    c.fillRect(l, b + 1, r - l + 1, 1, pal::concreteShadow);
}

// A square steel hatch and a mushroom vent break up the roof.
void drawRoofFittings(Canvas& c) {
    c.pattern(kLeft + 4, kTop + 8,
              {
                  "kkkkkkk.",
                  "kLLLLLMk",
                  "kLMMMMDk",
                  "kLMhhMDk",
                  "kLMMMMDk",
                  "kMDDDDDk",
                  "kkkkkkkks",
                  ".sssssss",
              },
              {{'k', pal::metalDark}, {'L', pal::metalLight}, {'M', pal::metal},
               {'D', pal::metalDark}, {'h', pal::rockShadow}, {'s', pal::concreteDark}});
    c.pattern(kLeft + 28, kTop + 9,
              {
                  ".kkkk.",
                  "kLLMMk",
                  "kMMMDk",
                  ".kkkks",
                  "..kDks",
                  "..ssss",
              },
              {{'k', pal::metalDark}, {'L', pal::metalLight}, {'M', pal::metal},
               {'D', pal::rockShadow}, {'s', pal::concreteDark}});
    // A parapet of sandbags along the back edge of the roof.
    for (int x = kLeft + 2; x + 7 <= kRight - 1; x += 6) drawSandbag(c, x, kTop + 1);
}

// The front wall faces away from the light, so it is the darker face; the
// slits and the doorway are darker still, each with a lit sill.
void drawFrontWall(Canvas& c) {
    const int top = kRoofBottom + 2, height = kBottom - top - 1;
    c.fillRect(kLeft + 1, top, kRight - kLeft - 2, height, pal::concreteDark);
    // Formwork seams of the poured wall.
    c.fillRect(kLeft + 1, top + 4, kRight - kLeft - 2, 1, pal::concrete);
    c.fillRect(kLeft + 1, top + 8, kRight - kLeft - 2, 1, pal::concrete);
    for (int x : {kLeft + 3, kLeft + 15}) {
        c.fillRect(x, top + 2, 9, 2, pal::ink);
        c.fillRect(x, top + 4, 9, 1, pal::concreteLight);
        c.fillRect(x + 9, top + 2, 1, 2, pal::concrete);
    }
    // Steel door, set back in its frame.
    const int dx = kLeft + 27;
    c.fillRect(dx, top, 7, height, pal::concreteShadow);
    c.fillRect(dx + 1, top + 1, 5, height - 1, pal::metal);
    c.fillRect(dx + 1, top + 1, 5, 1, pal::metalLight);
    c.fillRect(dx + 1, top + 1, 1, height - 1, pal::metalLight);
    c.fillRect(dx + 5, top + 2, 1, height - 2, pal::metalDark);
    c.set(dx + 4, top + 5, pal::rockShadow);
    c.fillRect(dx + 2, top + 4, 3, 1, pal::metalDark);
}

// Sand banked against the foot of the wall blends it into the desert.
void drawSandBanks(Canvas& c) {
    c.pattern(kLeft, kBottom - 4,
              {
                  "S.",
                  "lS.",
                  "SlSS",
                  "dSSSd",
              },
              {{'l', pal::sandLight}, {'S', pal::sand}, {'d', pal::sandDark}});
    c.pattern(kLeft + 18, kBottom - 2,
              {
                  ".llSS.",
                  "lSSSSd",
              },
              {{'l', pal::sandLight}, {'S', pal::sand}, {'d', pal::sandDark}});
}

}  // namespace

Canvas drawBunker() {
    Canvas c(64, 64, pal::sand);
    fillGround(c, 0, 0, 64, 64);
    Mask body(64, 64);
    for (int y = kTop; y < kBottom; ++y)
        for (int x = kLeft; x < kRight; ++x) body.mark(x, y);
    castShadow(c, body, kShadow);
    c.fillRect(kLeft, kTop, kRight - kLeft, kBottom - kTop, pal::concreteShadow);
    drawRoof(c);
    drawRoofFittings(c);
    drawFrontWall(c);
    drawSandBanks(c);
    return c;
}

}  // namespace art::tiles
