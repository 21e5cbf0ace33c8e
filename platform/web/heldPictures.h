// Pictures whose pixels the browser's platform keeps in memory. The
// browser's SDL keeps every picture on a canvas and copies it into memory
// only when it is locked, reading the canvas back: a slow call, as the
// canvas may live on the graphics chip. Pictures composed in memory are
// locked once and kept locked, and read back only when their memory is not
// already known to match their canvas.
#pragma once

#include <SDL.h>

// Locks without reading the canvas back: for a picture whose memory already
// holds what its canvas shows, or whose every pixel is about to be drawn.
void lockUnread(SDL_Surface* picture);

// The picture's memory holds what its canvas shows: the game wrote it there
// and put it on the canvas. Known for as long as the picture lives.
void notePixelsInMemory(SDL_Surface* picture);

// Locked for good, read back first unless its memory is known to match.
void holdInMemory(SDL_Surface* picture);
bool heldInMemory(SDL_Surface* picture);

// The screen's memory put on its opaque canvas as it is, alpha and all.
void putScreenUnaltered(SDL_Surface* screen);
