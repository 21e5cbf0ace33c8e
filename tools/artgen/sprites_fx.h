// Building blocks for the explosion sheets: fire and smoke drawn as clusters
// of round puffs with hard colour bands, flying debris and sparks. Every
// shape is placed by hand in the frame code; nothing here is random.
#pragma once

#include <vector>

#include "canvas.h"

namespace art::fx {

// One round lobe of a fireball or smoke cloud, in frame pixels.
struct Puff {
    double x, y, r;
};

// A fireball: the union of the puffs, coloured in bands from a white core
// at (hotX, hotY) through yellow and orange to a red rim. `heatRadius` is how
// far the heat reaches; pixels near the outline are always the rim colours.
struct Fireball {
    std::vector<Puff> puffs;
    double hotX, hotY, heatRadius;
};
void drawFireball(Canvas& c, const Fireball& fire);

// A smoke cloud: the puffs painted in order, each lit from the upper left,
// so later puffs overlap earlier ones like billows. `warmth` in [0, 1]
// tints the undersides with fire glow; `thin` smoke, as it clears, is paler.
void drawSmoke(Canvas& c, const std::vector<Puff>& puffs, double warmth = 0.0, bool thin = false);

// A flash: a white-hot disc with yellow rim and four long and four short
// rays, as a strike looks in its first instant.
void drawFlash(Canvas& c, int cx, int cy, int core, int rayLong, int rayShort);

// A chunk of debris (size 0 small, 1 medium, 2 large) with a lit corner.
void drawDebris(Canvas& c, int x, int y, int size);

// A spark flying in direction (dx, dy): a bright head and a fading trail.
void drawSpark(Canvas& c, int x, int y, int dx, int dy, int length);

// A glowing ember: one hot pixel with a dimmer neighbour below it.
void drawEmber(Canvas& c, int x, int y, bool hot);

}  // namespace art::fx
