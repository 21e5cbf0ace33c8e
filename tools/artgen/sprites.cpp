#include "images.h"
#include "palette.h"

namespace art {

Canvas makeCrosshair() { return Canvas(16, 16, kSpriteKey); }
Canvas makeJeep() { return Canvas(32, 26, kSpriteKey); }
Canvas makeTank() { return Canvas(31, 25, kSpriteKey); }
Canvas makeSoldierSheet() { return Canvas(96, 42, kSpriteKey); }
Canvas makeSmallExplosionSheet() { return Canvas(288, 48, kSpriteKey); }
Canvas makeLargeExplosionSheet() { return Canvas(192, 43, kSpriteKey); }
Canvas makeArtilleryIcon() { return Canvas(24, 20, pal::ink); }
Canvas makeMenuCursor() { return Canvas(16, 15, kSpriteKey); }

}  // namespace art
