// Every picture of the game, one function each; main.cpp writes them out.
// Sizes, grids and transparent colours are fixed by the game's asset table.
#pragma once

#include "canvas.h"

namespace art {

// Sprites and small pictures (sprites*.cpp).
Canvas makeCrosshair();            // 16 x 16, key magenta
Canvas makeJeep();                 // 32 x 26, key magenta, facing right
Canvas makeTank();                 // 31 x 25, key magenta, facing right
Canvas makeSoldierSheet();         // 96 x 42, 3 rows x 6 frames of 16 x 14, key magenta
Canvas makeSmallExplosionSheet();  // 288 x 48, 1 x 6 frames of 48 x 48, key magenta
Canvas makeLargeExplosionSheet();  // 192 x 43, 1 x 4 frames of 48 x 43, key magenta
Canvas makeArtilleryIcon();        // 24 x 20, opaque
Canvas makeMenuCursor();           // 16 x 15, key magenta

// The battlefield tiles (tiles*.cpp).
Canvas makeTileSheet();            // 720 x 160, 45 x 10 cells of 16 x 16, key (240, 0, 240)

// Screens and interface (screens*.cpp).
Canvas makeTitleScreen();          // 320 x 240, opaque
Canvas makeBriefingScreen();       // 320 x 240, opaque
Canvas makeGameOverScreen();       // 320 x 240, opaque
Canvas makeMissionCompleteBanner();  // 230 x 40, key magenta
Canvas makeHudBar();               // 320 x 20, opaque

// The desktop icon (icon.cpp): 16 x 16 or 32 x 32, opaque, enlarged for
// each size.
Canvas makeIcon(int size);

}  // namespace art
