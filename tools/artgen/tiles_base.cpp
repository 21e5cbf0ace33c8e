// The helicopter landing pad and the field-hospital tent of the base.
#include <cmath>

#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

// The pad is a low concrete slab: it throws only a two-pixel shadow.
constexpr int kPadLeft = 4, kPadTop = 4, kPadRight = 60, kPadBottom = 44;

void drawSlab(Canvas& c) {
    c.fillRect(kPadLeft, kPadTop, kPadRight - kPadLeft, kPadBottom - kPadTop, pal::concreteShadow);
    c.fillRect(kPadLeft + 1, kPadTop + 1, kPadRight - kPadLeft - 2, kPadBottom - kPadTop - 3,
               pal::concrete);
    // The slab's front edge is a thin shaded face.
    c.fillRect(kPadLeft + 1, kPadBottom - 2, kPadRight - kPadLeft - 2, 1, pal::concreteDark);
    c.fillRect(kPadLeft + 1, kPadTop + 1, kPadRight - kPadLeft - 2, 1, pal::concreteLight);
    c.fillRect(kPadLeft + 1, kPadTop + 1, 1, kPadBottom - kPadTop - 3, pal::concreteLight);
    // Expansion joints between the poured panels: a dark groove, lit below.
    for (int x = kPadLeft + 14; x < kPadRight - 2; x += 14) {
        c.fillRect(x, kPadTop + 2, 1, kPadBottom - kPadTop - 4, pal::concreteDark);
        c.fillRect(x + 1, kPadTop + 2, 1, kPadBottom - kPadTop - 4, pal::concreteLight);
    }
    const int midY = (kPadTop + kPadBottom) / 2 - 1;
    c.fillRect(kPadLeft + 2, midY, kPadRight - kPadLeft - 4, 1, pal::concreteDark);
    c.fillRect(kPadLeft + 2, midY + 1, kPadRight - kPadLeft - 4, 1, pal::concreteLight);
}

// Yellow edge line, the ring and the H, in paint worn thin in places.
void drawMarkings(Canvas& c) {
    const int l = kPadLeft + 3, t = kPadTop + 3, r = kPadRight - 4, b = kPadBottom - 5;
    for (int x = l; x <= r; ++x)
        if ((x - l) % 6 < 4) {
            c.set(x, t, pal::yellow);
            c.set(x, b, pal::yellow);
        }
    for (int y = t; y <= b; ++y)
        if ((y - t) % 6 < 4) {
            c.set(l, y, pal::yellow);
            c.set(r, y, pal::yellow);
        }
    const int cx = (kPadLeft + kPadRight) / 2, cy = (kPadTop + kPadBottom) / 2 - 1;
    for (int y = cy - 16; y <= cy + 16; ++y)
        for (int x = cx - 18; x <= cx + 18; ++x) {
            const double u = (x - cx + 0.5) / 15.5, v = (y - cy + 0.5) / 13.0;
            const double d = std::sqrt(u * u + v * v);
            if (d <= 1.0 && d > 0.84) c.set(x, y, pal::yellow);
        }
    c.pattern(cx - 5, cy - 6,
              {
                  "WWW...WWW",
                  "WWW...WWW",
                  "WWW...WWW",
                  "WWW...WWW",
                  "WWWWWWWWW",
                  "WWWWWWWWW",
                  "WWW...WWW",
                  "WWW...WWW",
                  "WWW...WWW",
                  "WWW...WWW",
                  "WWW...WWW",
              },
              {{'W', pal::white}});
}

// Landing lights on the four corners.
void drawDetails(Canvas& c) {
    const int xs[2] = {kPadLeft + 1, kPadRight - 4}, ys[2] = {kPadTop + 1, kPadBottom - 5};
    for (int x : xs)
        for (int y : ys)
            c.pattern(x, y, {".k.", "kRk", ".k."}, {{'k', pal::metalDark}, {'R', pal::red}});
    // Sand has blown over the lower left corner of the slab.
    c.pattern(kPadLeft + 1, kPadBottom - 6,
              {
                  "S.....",
                  "lS....",
                  "lSSS..",
                  "SSSSSd",
              },
              {{'l', pal::sandLight}, {'S', pal::sand}, {'d', pal::sandDark}});
}

}  // namespace

Canvas drawLandingPad() {
    Canvas c(64, 48, pal::sand);
    fillGround(c, 0, 0, 64, 48);
    Mask slab(64, 48);
    for (int y = kPadTop; y < kPadBottom; ++y)
        for (int x = kPadLeft; x < kPadRight; ++x) slab.mark(x, y);
    castShadow(c, slab, 2);
    drawSlab(c);
    drawMarkings(c);
    drawDetails(c);
    return c;
}

// The tent's ridge runs across the view: the narrow back slope takes the
// light, the broad front slope carries the red cross, and below the eave
// the short front wall has the door. The slopes splay out from the ridge
// to the eave; the left hip catches the light, the right one is in shade.
Canvas drawTent() {
    Canvas shape(32, 32, kTileKey);
    constexpr int ridge = 8, eave = 20, wallBottom = 24;
    constexpr int ridgeLeft = 7, ridgeRight = 23, eaveLeft = 2, eaveRight = 28;
    shape.fillPolygon({{ridgeLeft + 3, 4}, {ridgeRight - 2, 4}, {ridgeRight + 1, ridge}, {ridgeLeft, ridge}},
                      pal::canvasLight);
    shape.fillRect(ridgeLeft, ridge, ridgeRight - ridgeLeft + 1, 1, pal::paperLight);
    for (int y = ridge + 1; y < eave; ++y) {
        const int spread = (y - ridge) * (ridgeLeft - eaveLeft) / (eave - ridge);
        const int l = ridgeLeft - spread, r = ridgeRight + spread;
        shape.fillRect(l, y, r - l + 1, 1, pal::canvas);
        shape.fillRect(l, y, 2, 1, pal::canvasLight);
        shape.fillRect(r - 1, y, 2, 1, pal::canvasDark);
        // Seams splay out along with the slope.
        shape.set(ridgeLeft + 4 - spread / 2, y, pal::canvasDark);
        shape.set(ridgeRight - 4 + spread / 2, y, pal::canvasDark);
    }
    shape.fillRect(eaveLeft, eave, eaveRight - eaveLeft + 1, 1, pal::canvasDark);
    shape.fillRect(eaveLeft + 1, eave + 1, eaveRight - eaveLeft - 1, wallBottom - eave, pal::canvasDark);
    shape.fillRect(eaveLeft + 1, eave + 1, 1, wallBottom - eave, pal::canvas);
    // A red cross on a white disc, the mark of the field hospital.
    const int cx = 15;
    shape.pattern(cx - 5, 10,
                  {
                      "...WWWW...",
                      ".WWWRRWWW.",
                      ".WWWRRWWW.",
                      "WRRRRRRRRp",
                      "WRRRRRRRRp",
                      ".WWWRRWWp.",
                      ".WWWRRWpp.",
                      "...pppp...",
                  },
                  {{'W', pal::white}, {'R', pal::red}, {'p', pal::paperDark}});
    // The door, its flap rolled up and tied under the eave.
    shape.fillRect(cx - 3, eave + 1, 6, wallBottom - eave, pal::ink);
    shape.fillRect(cx - 4, eave, 8, 1, pal::canvasLight);
    shape.fillRect(cx - 4, eave + 1, 8, 1, pal::canvas);
    shape.set(cx - 4, eave + 2, pal::canvas);
    shape.set(cx + 3, eave + 2, pal::canvas);
    shape.outline(kTileKey, pal::rockShadow);
    const Mask body = maskOf(shape, kTileKey);
    // Guy ropes to pegs off the front corners.
    shape.line(eaveLeft - 1, eave, 0, eave + 4, pal::canvasDark);
    shape.line(eaveRight + 1, eave, 30, eave + 4, pal::canvasDark);
    shape.set(0, eave + 5, pal::woodDark);
    shape.set(30, eave + 5, pal::woodDark);

    // Round the tent the key lets whatever lies below show through. Only the
    // two-pixel shadow is painted, as shaded desert: where a tent stands on
    // the landing pad, that strip falls on the pad's desert margin.
    Canvas c = shape;
    castShadow(c, body, 2);
    c.blit(shape, 0, 0, 32, 32, 0, 0, &kTileKey);
    return c;
}

}  // namespace art::tiles
