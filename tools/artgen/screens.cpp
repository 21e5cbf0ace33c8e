#include "images.h"
#include "palette.h"

namespace art {

Canvas makeTitleScreen() { return Canvas(320, 240, pal::sand); }
Canvas makeBriefingScreen() { return Canvas(320, 240, pal::paper); }
Canvas makeGameOverScreen() { return Canvas(320, 240, pal::black); }
Canvas makeMissionCompleteBanner() { return Canvas(230, 40, kSpriteKey); }
Canvas makeHudBar() { return Canvas(320, 20, pal::white); }

}  // namespace art
