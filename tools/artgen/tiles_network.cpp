// Pieces that join up across cells: a dirt road, a trench and a dry stream
// bed. Each piece is named by the sides it leaves through (north, east,
// south, west), so the fifteen combinations form a complete set of
// straights, corners, junctions and dead ends.
#include <algorithm>
#include <cmath>

#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

constexpr double kMid = 7.5;

// Where a pixel lies relative to the nearest centre line of the piece.
struct Place {
    double distance;  // from the centre line
    double across;    // signed offset across the way: + is right of / below it
    double along;     // position along the way, for ruts, planks and stones
};

Place placeOnNetwork(int links, double x, double y) {
    Place best{1e9, 0, 0};
    auto consider = [&](double d, double across, double along) {
        if (d < best.distance) best = {d, across, along};
    };
    if (links & (kLinkEast | kLinkWest)) {
        const double from = links & kLinkWest ? -1.0 : kMid, to = links & kLinkEast ? 17.0 : kMid;
        const double cx = std::clamp(x, from, to);
        consider(std::hypot(x - cx, y - kMid), y - kMid, x);
    }
    if (links & (kLinkNorth | kLinkSouth)) {
        const double from = links & kLinkNorth ? -1.0 : kMid, to = links & kLinkSouth ? 17.0 : kMid;
        const double cy = std::clamp(y, from, to);
        consider(std::hypot(x - kMid, y - cy), x - kMid, y);
    }
    if (links == 0) consider(std::hypot(x - kMid, y - kMid), y - kMid, x);
    return best;
}

// Which side of the way a pixel is on, seen from the light: the upper-left
// bank of a sunken way is in its own shade, the lower-right one is lit.
bool facesAwayFromLight(int links, double x, double y) {
    const Place p = placeOnNetwork(links, x, y);
    const Place q = placeOnNetwork(links, x - 1, y - 1);
    return q.distance > p.distance;
}

}  // namespace

// A packed-earth track: darker than the desert, with two worn wheel ruts
// pitted by tyre treads, and a soft fringe where it meets the sand.
Canvas roadCell(int links) {
    Canvas c = groundCell();
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const Place p = placeOnNetwork(links, x + 0.5, y + 0.5);
            if (p.distance > 6.6) continue;
            Rgb colour = pal::packedEarth;
            if (p.distance > 5.6) colour = pal::sandGrainDark;
            const double rut = std::fabs(std::fabs(p.across) - 3.0);
            if (p.distance < 4.6 && rut < 0.6)
                colour = static_cast<int>(std::floor(p.along)) % 4 == 0 ? pal::sandShadow : pal::sandDark;
            c.set(x, y, colour);
        }
    return c;
}

// A slit trench: a dark floor laid with duckboards, the upper-left wall in
// shade, the lower-right wall lit, and spoil heaped along both lips.
Canvas trenchCell(int links) {
    Canvas c = groundCell();
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const Place p = placeOnNetwork(links, px, py);
            if (p.distance > 5.6) continue;
            const bool away = facesAwayFromLight(links, px, py);
            Rgb colour;
            if (p.distance > 4.6) colour = away ? pal::sandHighlight : pal::sandLight;
            else if (p.distance > 3.6) colour = away ? pal::rockShadow : pal::sandDark;
            else if (p.distance > 2.6) colour = away ? pal::rockShadow : pal::sandShadow;
            else colour = static_cast<int>(std::floor(p.along)) % 4 == 0 ? pal::twigDark : pal::woodDark;
            c.set(x, y, colour);
        }
    return c;
}

// A dry stream bed: sunken banks, shaded on the upper left and lit on the
// lower right, round a floor of pale silt with a line of stones. The banks
// wander with a period of one cell, so neighbouring pieces still meet.
Canvas wadiCell(int links) {
    Canvas c = groundCell();
    constexpr double kQuarterTurn = 3.14159265358979 / 4;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const Place p = placeOnNetwork(links, px, py);
            const double d = p.distance + 0.7 * std::sin(p.along * kQuarterTurn);
            if (d > 6.4) continue;
            const bool away = facesAwayFromLight(links, px, py);
            Rgb colour = pal::sandGrainLight;
            if (d > 5.4) colour = away ? pal::sandShadow : pal::sandHighlight;
            else if (d > 4.4) colour = away ? pal::sandDark : pal::sandLight;
            else if (std::fabs(p.across - 1.5) < 0.6 && static_cast<int>(std::floor(p.along)) % 4 == 1)
                colour = pal::rockLight;
            else if (std::fabs(p.across + 1.5) < 0.6 && static_cast<int>(std::floor(p.along)) % 8 < 3)
                colour = pal::sandLight;
            c.set(x, y, colour);
        }
    return c;
}

}  // namespace art::tiles
