// Battlefields of 16 x 16 tiles drawn from the tile sheet.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "assets/maps.h"
#include "graphics/actor.h"

constexpr int tileSize = 16;

struct TileMap {
    int32_t columns;
    int32_t rows;
    int32_t pixelWidth;    // columns x 16: the camera's and the crosshair's limit
    const int32_t* tiles;  // row by row from the top-left
};

// The records of the four missions, indexed by mission - 1; the mission
// set-up points them at the map tables.
extern std::array<TileMap, assets::missionCount> groundLayer;
extern std::array<TileMap, assets::missionCount> objectLayer;

// The part of the sheet that shows the tile of value t; false when the value
// draws nothing (the grid as drawTile reads it).
bool tileOnSheet(const Actor& sheet, int32_t t, SDL_Rect& source);

// Draws the tile of value t with its top-left corner at a screen position.
// The sheet's grid is read from its frame size (720 x 160 once a mission is
// set up): values from 1 below the sheet's cell count draw, others do not.
void drawTile(const Actor& sheet, SDL_Surface* target, int32_t x, int32_t y, int32_t t);

// Draws what a camera at (scrollX, scrollY) sees of the map.
void drawMap(const Actor& sheet, int32_t scrollX, int32_t scrollY, const TileMap& map, SDL_Surface* target);
