// The game's icon for desktops: the crosshair closing on a soldier in the
// desert, the whole game in one glance. Drawn from the game's own sprites at
// 32 x 32 (16 x 16 for the smallest sizes, where only the crosshair reads)
// and enlarged pixel for pixel, so every size stays crisp.
#include "images.h"
#include "palette.h"

namespace art {

namespace {

// Sky, dunes and a darker foreground band: a horizon in a few rows.
Canvas desert(int size) {
    Canvas c(size, size, pal::sand);
    c.fillRect(0, 0, size, size / 4, pal::sandHighlight);
    c.fillRect(0, size / 4, size, 1, pal::sandLight);
    c.fillRect(0, size - size / 5, size, size / 5, pal::sandDark);
    return c;
}

}  // namespace

Canvas makeIcon(int size) {
    Canvas c = desert(size);
    const Canvas aim = makeCrosshair();
    if (size < 32) {
        c.blit(aim, 0, 0, 16, 16, 0, 0, &kSpriteKey);
        return c;
    }
    const Canvas soldiers = makeSoldierSheet();
    c.blit(soldiers, 0, 0, 16, 14, 4, 14, &kSpriteKey);
    c.blit(aim, 0, 0, 16, 16, 13, 5, &kSpriteKey);
    return c;
}

}  // namespace art
