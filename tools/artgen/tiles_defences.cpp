// Field defences: sandbag walls, a sandbag gun pit, post-and-rail fences,
// coils of barbed wire and steel tank traps.
#include <cmath>
#include <functional>

#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

const std::initializer_list<std::pair<char, Rgb>> kBagLegend{
    {'o', pal::bagSeam}, {'L', pal::bagLight}, {'b', pal::bag}, {'D', pal::bagDark}};

// A sandbag lying across the view, 9 x 5; laid 8 apart they share seams.
void drawLongBag(Canvas& c, int x, int y) {
    c.pattern(x, y,
              {
                  ".ooooooo.",
                  "oLLLLLLbo",
                  "oLbbbbbDo",
                  "obDDDDDDo",
                  ".ooooooo.",
              },
              kBagLegend);
}

// A sandbag lying along the view, 5 x 9.
void drawUprightBag(Canvas& c, int x, int y) {
    c.pattern(x, y,
              {
                  ".ooo.",
                  "oLLbo",
                  "oLbDo",
                  "oLbDo",
                  "oLbDo",
                  "oLbDo",
                  "oLbDo",
                  "obDDo",
                  ".ooo.",
              },
              kBagLegend);
}

using PieceDrawer = std::function<void(Canvas&, int, int, int)>;

// Draws a piece in the middle of a 3 x 3 cell canvas with straight pieces
// in the neighbours it joins, so that its shadow is cast as it will be in
// a continuous run, then cuts out the middle cell.
Canvas joinedCell(int links, const PieceDrawer& draw, int shadow, bool keyed) {
    Canvas shape(3 * kCell, 3 * kCell, kTileKey);
    const int straightAcross = kLinkEast | kLinkWest, straightDown = kLinkNorth | kLinkSouth;
    if (links & kLinkNorth) draw(shape, kCell, 0, straightDown);
    if (links & kLinkWest) draw(shape, 0, kCell, straightAcross);
    draw(shape, kCell, kCell, links);
    if (links & kLinkEast) draw(shape, 2 * kCell, kCell, straightAcross);
    if (links & kLinkSouth) draw(shape, kCell, 2 * kCell, straightDown);
    Canvas big(3 * kCell, 3 * kCell, kTileKey);
    if (!keyed) fillGround(big, 0, 0, 3 * kCell, 3 * kCell);
    castShadow(big, maskOf(shape, kTileKey), shadow);
    big.blit(shape, 0, 0, 3 * kCell, 3 * kCell, 0, 0, &kTileKey);
    Canvas cell(kCell, kCell, kTileKey);
    cell.blit(big, kCell, kCell, kCell, kCell, 0, 0);
    return cell;
}

// A wall two bags thick. Across the view: a back course on multiples of 8
// and a front course between them; along the view: two staggered columns.
// Where the wall ends inside the cell the courses stop a bag apart.
void drawBagWall(Canvas& c, int ox, int oy, int links) {
    const bool west = links & kLinkWest, east = links & kLinkEast;
    const bool north = links & kLinkNorth, south = links & kLinkSouth;
    if (north || south || links == 0) {
        const int top = north ? -8 : 3, bottom = south ? 16 : 12;
        for (int y = -8; y < 24; y += 8)
            if (y >= top && y + 8 <= bottom + 4) drawUprightBag(c, ox + 3, oy + y);
        for (int y = -4; y < 24; y += 8)
            if (y >= top && y + 8 <= bottom + 4) drawUprightBag(c, ox + 7, oy + y);
    }
    if (west || east) {
        const int left = west ? -8 : 3, right = east ? 24 : 13;
        for (int x = -8; x < 24; x += 8)
            if (x >= left && x + 8 <= right) drawLongBag(c, ox + x, oy + 3);
        for (int x = -4; x < 24; x += 8)
            if (x >= left && x + 8 <= right) drawLongBag(c, ox + x, oy + 7);
    }
}

// Split posts with two rails. Across the view the rails are two lines;
// along it they fall on one line, since the upper rail sits right above
// the lower one.
void drawFence(Canvas& c, int ox, int oy, int links) {
    const bool west = links & kLinkWest, east = links & kLinkEast;
    const bool north = links & kLinkNorth, south = links & kLinkSouth;
    if (west || east) {
        const int l = west ? 0 : 7, r = east ? 16 : 9;
        c.fillRect(ox + l, oy + 5, r - l, 1, pal::woodLight);
        c.fillRect(ox + l, oy + 6, r - l, 1, pal::woodDark);
        c.fillRect(ox + l, oy + 9, r - l, 1, pal::woodLight);
        c.fillRect(ox + l, oy + 10, r - l, 1, pal::woodDark);
    }
    if (north || south) {
        const int t = north ? 0 : 6, b = south ? 16 : 9;
        c.fillRect(ox + 7, oy + t, 1, b - t, pal::woodLight);
        c.fillRect(ox + 8, oy + t, 1, b - t, pal::woodDark);
    }
    auto post = [&](int x, int y) {
        c.pattern(x, y, {"hw", "Ld", "Ld", "Ld", "Ld", "Ld", "Ld", "dd"},
                  {{'h', pal::sandHighlight}, {'w', pal::woodLight}, {'L', pal::wood}, {'d', pal::woodDark}});
    };
    // One post per cell, in its middle, so a run of cells keeps an even pitch.
    post(ox + 7, oy + 4);
}

// Concertina wire: overlapping coils, the upper arc of each loop catching
// the light and the lower arc in shade, with barbs along the loops.
void drawWire(Canvas& c, int ox, int oy, int links) {
    auto coil = [&](double cx, double cy, double rx, double ry) {
        for (int k = 0; k < 48; ++k) {
            const double a = k * 6.2831853 / 48;
            const int x = static_cast<int>(std::floor(ox + cx + rx * std::cos(a)));
            const int y = static_cast<int>(std::floor(oy + cy + ry * std::sin(a)));
            c.set(x, y, std::sin(a) < 0 ? pal::metalLight : pal::metalDark);
            if (k % 8 == 3) c.set(x + 1, y - 1, pal::metal);
        }
    };
    const bool west = links & kLinkWest, east = links & kLinkEast;
    const bool north = links & kLinkNorth, south = links & kLinkSouth;
    if (west || east || links == 0)
        for (int x = west ? -2 : 6; x <= (east ? 18 : 10); x += 4) coil(x, 7.5, 3.2, 4.2);
    if (north || south)
        for (int y = north ? -2 : 6; y <= (south ? 18 : 10); y += 4) coil(7.5, y, 4.2, 2.8);
}

// A Czech hedgehog: three steel angles welded into a star.
void drawHedgehog(Canvas& c, int x, int y, bool rusty) {
    const Rgb light = rusty ? pal::woodLight : pal::metalLight, mid = rusty ? pal::twig : pal::metal,
              dark = rusty ? pal::twigDark : pal::metalDark;
    c.pattern(x, y,
              {
                  "k.......k",
                  "LD.....Lk",
                  ".LD...LD.",
                  "..LD.LD..",
                  "kLLLMDDDk",
                  "..LD.LD..",
                  ".LD.M.LD.",
                  "LD..M..LD",
                  "k...k...k",
              },
              {{'k', pal::ink}, {'L', light}, {'M', mid}, {'D', dark}});
}

}  // namespace

Canvas sandbagWallCell(int links) { return joinedCell(links, drawBagWall, 2, false); }
Canvas fenceCell(int links) { return joinedCell(links, drawFence, 1, true); }
Canvas wireCell(int links) { return joinedCell(links, drawWire, 1, true); }

// A round gun pit walled with sandbags, drawn on 2 x 2 cells and quartered.
Canvas emplacementCell(int quarter) {
    Canvas shape(2 * kCell, 2 * kCell, kTileKey);
    // The far half of the ring first, so the near bags overlap it.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 12; ++k) {
            const double a = k * 6.2831853 / 12;
            const double s = std::sin(a);
            if ((pass == 0) != (s < 0)) continue;
            const int x = static_cast<int>(std::lround(15.5 + 11.5 * std::cos(a)));
            const int y = static_cast<int>(std::lround(15.5 + 10.0 * s));
            if (std::fabs(std::cos(a)) > 0.6) drawUprightBag(shape, x - 2, y - 4);
            else drawLongBag(shape, x - 4, y - 2);
        }
    Canvas big(2 * kCell, 2 * kCell, pal::sand);
    fillGround(big, 0, 0, 2 * kCell, 2 * kCell);
    big.fillEllipse(16, 16, 8, 6, pal::sandShadow);
    big.fillEllipse(17, 17, 7, 5, pal::sandDark);
    castShadow(big, maskOf(shape, kTileKey), 2);
    big.blit(shape, 0, 0, 2 * kCell, 2 * kCell, 0, 0, &kTileKey);
    Canvas cell(kCell, kCell, pal::sand);
    cell.blit(big, (quarter % 2) * kCell, (quarter / 2) * kCell, kCell, kCell, 0, 0);
    return cell;
}

// A hedgehog on its own in one of three spots, or two side by side; in
// fresh steel or rusted brown.
Canvas tankTrapCell(int variant) {
    const bool rusty = variant % 2 == 1;
    const int layout = (variant / 2) % 4;
    return onGround(
        [&](Canvas& c) {
            switch (layout) {
                case 0: drawHedgehog(c, 3, 3, rusty); break;
                case 1: drawHedgehog(c, 1, 2, rusty); break;
                case 2: drawHedgehog(c, 5, 4, rusty); break;
                default:
                    drawHedgehog(c, 0, 1, rusty);
                    drawHedgehog(c, 7, 5, rusty);
                    break;
            }
        },
        2);
}

void drawSandbag(Canvas& c, int x, int y) {
    c.pattern(x, y,
              {
                  ".ooooo.",
                  "oLLLLbo",
                  "oLbbbDo",
                  "obDDDDo",
                  ".ooooo.",
              },
              kBagLegend);
}

}  // namespace art::tiles
