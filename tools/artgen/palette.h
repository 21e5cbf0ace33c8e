// The shared palette: one desert at one time of day, lit from the upper left,
// so that tiles, sprites and screens sit together. Add colours here rather
// than inventing near-copies in one picture.
#pragma once

#include "canvas.h"

namespace art::pal {

// Desert ground, light to dark.
constexpr Rgb sandHighlight{236, 214, 160};
constexpr Rgb sandLight{224, 196, 138};
constexpr Rgb sand{208, 178, 120};
constexpr Rgb sandDark{184, 152, 98};
constexpr Rgb sandShadow{150, 120, 76};

// Rock and gravel.
constexpr Rgb rockLight{176, 160, 138};
constexpr Rgb rock{138, 122, 104};
constexpr Rgb rockDark{98, 86, 74};
constexpr Rgb rockShadow{66, 58, 52};

// Dry plants.
constexpr Rgb twig{112, 80, 48};
constexpr Rgb twigDark{78, 54, 32};
constexpr Rgb bushLight{138, 150, 74};
constexpr Rgb bush{98, 116, 54};
constexpr Rgb bushDark{64, 80, 38};

// Concrete and metal of the base.
constexpr Rgb concreteLight{196, 192, 180};
constexpr Rgb concrete{162, 158, 148};
constexpr Rgb concreteDark{118, 114, 106};
constexpr Rgb concreteShadow{80, 78, 74};
constexpr Rgb metalLight{150, 156, 150};
constexpr Rgb metal{104, 110, 106};
constexpr Rgb metalDark{62, 66, 64};

// Military olive and canvas.
constexpr Rgb oliveLight{128, 132, 76};
constexpr Rgb olive{96, 102, 56};
constexpr Rgb oliveDark{66, 72, 40};
constexpr Rgb canvasLight{204, 196, 160};
constexpr Rgb canvas{172, 164, 128};
constexpr Rgb canvasDark{130, 122, 92};

// Wood.
constexpr Rgb woodLight{168, 124, 78};
constexpr Rgb wood{134, 94, 56};
constexpr Rgb woodDark{92, 62, 36};

// Uniforms and people.
constexpr Rgb blueLight{96, 128, 204};
constexpr Rgb blue{58, 86, 164};
constexpr Rgb blueDark{34, 50, 108};
constexpr Rgb greenLight{104, 156, 72};
constexpr Rgb green{66, 118, 46};
constexpr Rgb greenDark{38, 74, 28};
constexpr Rgb skin{226, 172, 128};
constexpr Rgb skinDark{176, 122, 84};
constexpr Rgb boot{48, 36, 28};
constexpr Rgb gun{40, 40, 44};
constexpr Rgb blood{164, 20, 20};
constexpr Rgb bloodDark{104, 10, 12};

// Fire and smoke.
constexpr Rgb fireWhite{255, 246, 200};
constexpr Rgb fireYellow{255, 214, 72};
constexpr Rgb fireOrange{240, 138, 32};
constexpr Rgb fireRed{196, 58, 22};
constexpr Rgb smokeLight{150, 140, 130};
constexpr Rgb smoke{104, 96, 90};
constexpr Rgb smokeDark{60, 56, 54};

// Lettering and interface.
constexpr Rgb black{0, 0, 0};
constexpr Rgb ink{20, 18, 16};
constexpr Rgb white{250, 250, 246};
constexpr Rgb yellowLight{255, 236, 120};
constexpr Rgb yellow{248, 204, 40};
constexpr Rgb yellowDark{176, 128, 16};
constexpr Rgb red{206, 32, 28};
constexpr Rgb redDark{120, 16, 14};
constexpr Rgb paperLight{238, 226, 190};
constexpr Rgb paper{222, 206, 164};
constexpr Rgb paperDark{186, 166, 120};
constexpr Rgb deskLight{120, 78, 46};
constexpr Rgb desk{94, 60, 34};
constexpr Rgb deskDark{64, 40, 22};

// --- Screens (title, briefing, game over): sky, red rock and glow. ---
// A hazy midday sky, deepest at the top and bleaching into dust at the horizon.
constexpr Rgb skyHigh{104, 134, 174};
constexpr Rgb sky{142, 164, 188};
constexpr Rgb skyLow{186, 188, 182};
constexpr Rgb skyHaze{226, 210, 172};
// Red sandstone of the mesas on the horizon.
constexpr Rgb mesaLight{204, 146, 100};
constexpr Rgb mesa{170, 110, 72};
constexpr Rgb mesaDark{126, 78, 54};
constexpr Rgb mesaShadow{88, 54, 42};
// Worn asphalt of the desert road.
constexpr Rgb asphaltLight{110, 102, 94};
constexpr Rgb asphalt{82, 76, 72};
constexpr Rgb asphaltDark{56, 52, 50};
// The dim red glow behind the game-over words.
constexpr Rgb emberDeep{34, 6, 6};
constexpr Rgb ember{66, 10, 8};

// --- Tiles (battlefield tile sheet): in-between sand tones and shadow. ---
// Two tones a step either side of sand, for the soft patches of the ground.
constexpr Rgb sandGrainLight{216, 188, 130};
constexpr Rgb sandGrainDark{198, 168, 111};
// What the ground is mixed towards where an object's shadow falls on it.
constexpr Rgb groundShadowTint{92, 70, 56};
// Burlap sandbags, darker and warmer than the sand they are filled with.
constexpr Rgb bagLight{202, 182, 132};
constexpr Rgb bag{170, 148, 100};
constexpr Rgb bagDark{128, 108, 72};
constexpr Rgb bagSeam{86, 70, 50};
// Packed earth of the tracks vehicles have worn across the sand.
constexpr Rgb packedEarth{190, 157, 104};
// Red sandstone for the rocks and boulders.
constexpr Rgb sandstoneLight{200, 140, 96};
constexpr Rgb sandstone{166, 106, 70};
constexpr Rgb sandstoneDark{122, 76, 52};
constexpr Rgb sandstoneShadow{84, 52, 40};

}  // namespace art::pal
