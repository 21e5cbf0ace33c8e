// The battlefield of the running mission drawn once, at the mission's start,
// into one opaque picture of the whole map; each frame copies the part the
// camera sees. The pixels are those of drawing the ground layer and then the
// object layer tile by tile (drawMap), at a fraction of the cost: the layers
// never change during a mission and every ground tile is opaque.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "graphics/actor.h"
#include "graphics/tileMap.h"

// Draws both layers of a mission, whole, into the battlefield picture, which
// is made (or remade, when the size differs) in the tile sheet's pixel format.
// Without a sheet picture nothing is composed.
void composeBattlefield(const Actor& sheet, const TileMap& ground, const TileMap& objects);

// True when the battlefield picture holds these two layers.
bool battlefieldComposedOf(const TileMap& ground, const TileMap& objects);

// Copies what a camera at (scrollX, scrollY) sees of the battlefield to the
// target, as drawMap of both layers would draw it.
void drawBattlefield(int32_t scrollX, int32_t scrollY, SDL_Surface* target);

// Frees the battlefield picture; frames then draw the layers tile by tile.
void releaseBattlefield();
