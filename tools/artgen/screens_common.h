// Small drawing helpers shared by the full-screen pictures.
#pragma once

#include <vector>

#include "canvas.h"

namespace art::screens {

// Ordered (Bayer) dithering in quarter steps: t = 0 never, 0.5 a checker,
// 1 always. Quarter steps keep the patterns few and regular, the way a
// pixel artist would blend two colours by hand.
bool ditherOn(int x, int y, double t);

// A colour from a ramp, pos in [0, 1] from first to last entry, blended
// between neighbouring entries by ordered dithering.
Rgb rampAt(const std::vector<Rgb>& ramp, double pos, int x, int y);
// The same with flat bands: only the middle `soft` part of the way between
// two entries is dithered, the rest is solid colour.
Rgb bandAt(const std::vector<Rgb>& ramp, double pos, int x, int y, double soft);

// Darkens (amount < 0) or lightens everything already in a rectangle.
void shadeRect(Canvas& canvas, int x, int y, int w, int h, double amount);

}  // namespace art::screens
