// Loading the resident pictures, the sounds and the music at start-up.
#pragma once

#include <cstdint>

#include "graphics/actor.h"

// Template sheets and pictures that stay loaded for the whole run. The
// battle's actors take their grids from the sheets; their pictures stay here.
extern Actor crosshairSheet;
extern Actor jeepSheet;
extern Actor tankSheet;
extern Actor soldierSheet;
extern Actor tileSheet;
extern Actor artilleryIcon;
extern Actor hudBarImage;
extern Actor missionCompleteBanner;
extern Actor smallExplosionSheet;
extern Actor largeExplosionSheet;

// Loads the ten resident pictures, the four sounds and the music, in the
// catalogue's order. Needs the screen and the audio device open. Returns 0.
int32_t loadAssets();

// The resident pictures' grids alone, from their headers, with no screen
// and no decoding (decodePictures is false): what a game checked by its
// rules needs of them.
void loadAssetGrids();

// Loads a picture of the catalogue from the embedded data, with its key and
// grid; the screens use it for their own backgrounds.
void loadCatalogueImage(Actor& record, const char* name);
