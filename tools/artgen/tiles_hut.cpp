// The wooden hut: a gabled plank cabin with a tin lean-to on its left and a
// stovepipe, seen from above and the front like the bunker.
#include <vector>

#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

using Points = std::vector<std::pair<int, int>>;

// The cabin's ridge runs away from the viewer: its back gable sits at the
// top of the hut, its front gable above the door. Light from the upper left
// falls on the left roof slope; the right slope and the walls are shaded.
constexpr int kCabinLeft = 18, kCabinRight = 41, kRidge = 30;
constexpr int kBackEave = 11, kBackRidge = 5, kFrontEave = 41, kFrontRidge = 35;
constexpr int kGround = 57;  // first row below the walls

// Roof boards run down each slope, so they lie across the view: a dark
// seam every third row and staggered butt joints.
void drawCabinRoof(Canvas& c) {
    Canvas roof(c.width(), c.height(), kTileKey);
    roof.fillPolygon({{kCabinLeft, kBackEave}, {kRidge, kBackRidge}, {kRidge + 1, kBackRidge},
                      {kRidge + 1, kFrontRidge}, {kRidge, kFrontRidge + 1}, {kCabinLeft, kFrontEave}},
                     pal::woodLight);
    roof.fillPolygon({{kRidge + 1, kBackRidge}, {kCabinRight + 1, kBackEave + 1},
                      {kCabinRight + 1, kFrontEave + 1}, {kRidge + 1, kFrontRidge + 1}},
                     pal::wood);
    for (int y = 0; y < roof.height(); ++y)
        for (int x = 0; x < roof.width(); ++x) {
            const Rgb p = roof.get(x, y);
            if (p == kTileKey) continue;
            const bool lit = p == pal::woodLight;
            const int board = y / 3;
            const bool seam = y % 3 == 2;
            const bool joint = (x + board * 6) % 14 == 0;
            if (seam || joint) roof.set(x, y, lit ? pal::wood : pal::woodDark);
        }
    roof.line(kRidge, kBackRidge, kRidge, kFrontRidge, pal::sandLight);
    roof.line(kRidge + 1, kBackRidge, kRidge + 1, kFrontRidge, pal::woodDark);
    c.blit(roof, 0, 0, roof.width(), roof.height(), 0, 0, &kTileKey);
}

void drawCabinWall(Canvas& c) {
    const Points wall{{kCabinLeft + 1, kFrontEave + 1}, {kRidge, kFrontRidge + 2},
                      {kRidge + 1, kFrontRidge + 2}, {kCabinRight, kFrontEave + 1},
                      {kCabinRight, kGround}, {kCabinLeft + 1, kGround}};
    c.fillPolygon(wall, pal::wood);
    // Upright boards, each with a dark seam on its shaded side.
    for (int x = kCabinLeft + 1; x < kCabinRight; ++x)
        if ((x - kCabinLeft) % 4 == 0)
            for (int y = kFrontRidge; y < kGround; ++y)
                if (c.get(x, y) == pal::wood) c.set(x, y, pal::woodDark);
    // The door, dark inside a lit frame, and a little gable vent above it.
    c.fillRect(kRidge - 3, kGround - 11, 8, 11, pal::woodLight);
    c.fillRect(kRidge - 2, kGround - 10, 6, 10, pal::deskDark);
    c.fillRect(kRidge - 2, kGround - 10, 6, 1, pal::ink);
    c.fillRect(kRidge + 2, kGround - 10, 2, 10, pal::desk);
    c.set(kRidge + 2, kGround - 5, pal::yellowDark);
    c.fillRect(kRidge - 1, kFrontRidge + 3, 4, 2, pal::deskDark);
}

// The lean-to: a single tin slope falling to the left, its corrugations
// catching the light in stripes, with a small window in its front wall.
constexpr int kShedLeft = 4, kShedTopLow = 24, kShedTopHigh = 19, kShedFrontLow = 46,
              kShedFrontHigh = 43;

void drawLeanTo(Canvas& c) {
    c.fillPolygon({{kShedLeft, kShedTopLow}, {kCabinLeft, kShedTopHigh},
                   {kCabinLeft, kShedFrontHigh + 1}, {kShedLeft, kShedFrontLow + 1}},
                  pal::metal);
    for (int y = kShedTopHigh; y <= kShedFrontLow; ++y)
        for (int x = kShedLeft; x < kCabinLeft; ++x)
            if (c.get(x, y) == pal::metal && (y % 3) == 0) c.set(x, y, pal::metalLight);
    // Rust has crept along the lowest corrugations.
    c.pattern(kShedLeft + 1, 36, {"r..", ".rr", "..r"}, {{'r', pal::twig}});
    c.pattern(kShedLeft + 8, 27, {"rr"}, {{'r', pal::twig}});
    c.fillPolygon({{kShedLeft, kShedFrontLow + 1}, {kCabinLeft, kShedFrontHigh + 1},
                   {kCabinLeft, kGround}, {kShedLeft, kGround}},
                  pal::woodDark);
    for (int x = kShedLeft + 2; x < kCabinLeft; x += 4)
        for (int y = kShedFrontHigh + 1; y < kGround; ++y)
            if (c.get(x, y) == pal::woodDark) c.set(x, y, pal::deskDark);
    c.pattern(kShedLeft + 4, 49,
              {
                  "LLLLLL",
                  "LkbkbL",
                  "LkkkkL",
                  "LLLLLL",
              },
              {{'L', pal::woodLight}, {'k', pal::ink}, {'b', pal::metalLight}});
}

void drawStovepipe(Canvas& c) {
    c.pattern(kRidge + 4, 2,
              {
                  "kkkkk",
                  "kLMDk",
                  ".kMk.",
                  ".LMD.",
                  ".LMD.",
                  ".LMD.",
                  ".LMD.",
                  ".LMD.",
                  ".LMD.",
                  ".kkk.",
              },
              {{'k', pal::metalDark}, {'L', pal::metalLight}, {'M', pal::metal}, {'D', pal::metalDark}});
}

// Everything drawn in a dark outline so the hut reads against the sand.
void outlineHut(Canvas& c, const Mask& body) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (!body.at(x, y)) continue;
            const bool edge = !body.at(x - 1, y) || !body.at(x + 1, y) || !body.at(x, y - 1) ||
                              !body.at(x, y + 1);
            if (edge) c.set(x, y, pal::deskDark);
        }
}

}  // namespace

Canvas drawHut() {
    Canvas shape(48, 64, kTileKey);
    drawLeanTo(shape);
    drawCabinWall(shape);
    drawCabinRoof(shape);
    drawStovepipe(shape);
    const Mask body = maskOf(shape, kTileKey);

    Canvas c(48, 64, pal::sand);
    fillGround(c, 0, 0, 48, 64);
    castShadow(c, body, 6);
    c.blit(shape, 0, 0, 48, 64, 0, 0, &kTileKey);
    outlineHut(c, body);
    return c;
}

}  // namespace art::tiles
