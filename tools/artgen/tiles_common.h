// Shared pieces of the battlefield tile sheet: the desert every cell stands
// on, the cast-shadow tint, and one drawing function per family of cells.
// Every ground-based cell starts from the same periodic ground, so any of
// them can sit beside plain desert without a seam.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "canvas.h"

namespace art::tiles {

constexpr int kCell = 16;
constexpr int kSheetColumns = 45;
constexpr int kSheetRows = 10;

// --- Ground (tiles_ground.cpp) ---

// Plain desert at a canvas position. It repeats every 16 pixels both ways,
// so scratch canvases that start on a cell boundary continue it exactly.
Rgb groundAt(int x, int y);
void fillGround(Canvas& c, int x, int y, int w, int h);
// The same ground as it looks inside a cast shadow.
Rgb inShadow(Rgb c);
// A 16 x 16 canvas of plain desert.
Canvas groundCell();

// A set of solid pixels, used to cast a shadow of a drawn shape.
struct Mask {
    int width, height;
    std::vector<uint8_t> bits;
    Mask(int w, int h) : width(w), height(h), bits(static_cast<size_t>(w) * h, 0) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && bits[static_cast<size_t>(y) * width + x];
    }
    void mark(int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height) bits[static_cast<size_t>(y) * width + x] = 1;
    }
};
// The pixels of `c` that differ from `background`.
Mask maskOf(const Canvas& c, Rgb background);
// Darkens the ground under the mask pushed down-right by 1..length pixels,
// leaving the masked pixels themselves alone: the light comes from the
// upper left, so every object throws its shadow that way.
void castShadow(Canvas& c, const Mask& m, int length);

// A 16 x 16 cell of plain desert with something drawn on it: `draw` paints
// onto a key-filled canvas, which is mirrored if asked, then laid on the
// ground with a shadow `shadow` pixels long.
Canvas onGround(const std::function<void(Canvas&)>& draw, int shadow, bool mirrored = false);

// Small hand-drawn ground details.
Canvas twigCell(int variant);
Canvas bushCell(int variant);
Canvas pebbleCell(int variant);
Canvas driftCell(int variant);

// --- Ground marks (tiles_earth.cpp, tiles_plants.cpp, tiles_tracks.cpp, tiles_debris.cpp) ---

Canvas shrubCell(int variant);
Canvas grassCell(int variant);
Canvas crackCell(int variant);
Canvas rippleCell(int variant);
Canvas scorchCell(int variant);
Canvas craterCell(int variant);
Canvas gravelCell(int variant);
Canvas tyreTrackCell(int variant);
Canvas debrisCell(int variant);

// --- Pieces that join across cells (tiles_network.cpp, tiles_defences.cpp) ---

// The sides a piece leaves its cell through; a piece is named by the sum.
constexpr int kLinkNorth = 1, kLinkEast = 2, kLinkSouth = 4, kLinkWest = 8;

Canvas roadCell(int links);
Canvas trenchCell(int links);
Canvas wadiCell(int links);
Canvas sandbagWallCell(int links);
Canvas fenceCell(int links);     // on the tile key
Canvas wireCell(int links);      // on the tile key

// --- Objects (tiles_props.cpp, tiles_supplies.cpp, tiles_defences.cpp) ---

Canvas rockCell(int variant);
// Quarter `variant % 4` of the big boulder number `variant / 4`.
Canvas boulderCell(int variant);
Canvas emplacementCell(int quarter);
Canvas tankTrapCell(int variant);
Canvas crateCell(int variant);
Canvas drumCell(int variant);
Canvas suppliesCell(int variant);

// --- Defences (tiles_defences.cpp) ---

// One sandbag lying across the view, 7 x 5 with its seam outline; lay
// them 6 pixels apart so neighbours share the seam.
void drawSandbag(Canvas& c, int x, int y);

// --- Structures of the base (tiles_bunker.cpp, tiles_base.cpp) ---

// The bunker in the top-left 48 x 48 and its shadow spilling 4 pixels into
// the column to the right and the row below (64 x 64).
Canvas drawBunker();
// The wooden hut, 48 x 64; the top-left 16 x 16 stays plain desert.
Canvas drawHut();
// The helicopter landing pad, 64 x 48.
Canvas drawLandingPad();
// The field-hospital tent, 32 x 32 on the tile key.
Canvas drawTent();

}  // namespace art::tiles
