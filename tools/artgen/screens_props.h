// Things strewn over the title's desert: boulders, dry scrub, anti-tank
// obstacles and a sandbag wall. Each is drawn at a given spot, lit from the
// upper left and casting its shadow to the lower right.
#pragma once

#include <cstdint>

#include "canvas.h"

namespace art::props {

// A faceted boulder centred on (cx, cy) with radii (rx, ry).
void paintBoulder(Canvas& canvas, int cx, int cy, int rx, int ry, uint32_t seed);
// A clump of dry desert scrub standing on (x, y): large 9 x 6 or small 5 x 3.
void paintBush(Canvas& canvas, int x, int y, bool large);
// A steel anti-tank obstacle ("hedgehog"), 11 x 10, standing on (x, y).
void paintHedgehog(Canvas& canvas, int x, int y);
// A shell crater centred on (cx, cy): a dished hole with a thrown-up rim.
void paintCrater(Canvas& canvas, int cx, int cy, int rx, int ry);
// A wall of stacked sandbags whose top-left bag sits at (x, y).
void paintSandbagWall(Canvas& canvas, int x, int y, int bagsWide, int rows);

}  // namespace art::props
