// The desert scene behind the title: sky, mesas, the dune field, the road
// and its telegraph poles. Each function paints one layer, back to front.
#pragma once

#include "canvas.h"

namespace art::landscape {

// Row of the horizon; everything is laid out around it.
constexpr int kHorizon = 100;

void paintSky(Canvas& canvas);
void paintMesas(Canvas& canvas);
void paintGround(Canvas& canvas);
void paintDunes(Canvas& canvas);
void paintRoad(Canvas& canvas);
void paintPoles(Canvas& canvas);

// Screen x of the road's centre and its half width at a row below the horizon.
double roadCentre(int y);
double roadHalfWidth(int y);

}  // namespace art::landscape
