// Loading pictures into actor records and drawing them on the screen.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "graphics/actor.h"

// The display surface: 320 x 240, 16 bits per pixel, double-buffered.
extern SDL_Surface* screen;
constexpr int screenWidth = 320;
constexpr int screenHeight = 240;
constexpr int screenDepth = 16;

// False while a game is checked by its rules alone, with no display: a
// picture is then not decoded, and its record takes only its grid, the size
// its header gives. True otherwise.
extern bool decodePictures;

// Decodes an embedded picture into the record's sprite-sheet part, converted
// to the screen's format. A key with any negative component means no
// transparent colour. Always returns 0.
int32_t loadSheet(Actor& record, const void* data, int32_t length, int32_t keyRed, int32_t keyGreen,
                  int32_t keyBlue, int32_t rows, int32_t columns);

// Draws the record's top-left frame at a screen position and remembers it.
void drawImage(Actor& record, int32_t x, int32_t y);

// The camera: the battlefield position of the screen's top-left corner.
// Actors are drawn at their world position minus the camera; pictures are not.
struct Camera {
    int32_t x, y;
};

// Draws the actor's current frame, cut from `picture` by the actor's grid,
// at its world position seen through `camera`, mirrored unless `facing` is 1.
void drawActor(const Actor& actor, SDL_Surface* picture, Camera camera, SDL_Surface* target);

void flipScreen();

// Releases the record's image; the other fields stay as they are.
void freeImage(Actor& record);
