// The officer's desk under the briefing paper: planks, and the odds and
// ends lying on them.
#pragma once

#include "canvas.h"

namespace art::desk {

// Horizontal planks with grain, knots and seams over the whole canvas.
void paintPlanks(Canvas& canvas);
// A sharpened pencil lying from (x, y) (its tip) downwards.
void paintPencil(Canvas& canvas, int x, int y);
// A wire paper clip gripping the paper's top edge at row `edgeY`.
void paintPaperClip(Canvas& canvas, int x, int edgeY);
// The faint brown ring a coffee mug leaves, centred on (cx, cy).
void paintCoffeeRing(Canvas& canvas, int cx, int cy, int r);

}  // namespace art::desk
