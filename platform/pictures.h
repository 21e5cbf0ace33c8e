// Pictures as the machine's SDL draws them: made ready for the screen,
// composed part by part, kept in memory.
#pragma once

#include <SDL.h>

// A decoded picture made ready to draw on the screen: in the screen's
// format, every pixel of the key colour transparent (a key with any negative
// component means none). The decoded picture stays the caller's; returns
// null when it cannot be converted.
SDL_Surface* preparePicture(SDL_Surface* decoded, int keyRed, int keyGreen, int keyBlue);

// Many parts of pictures drawn onto one picture at once: the battlefield at
// a mission's start, and the screen in each mission frame. Between begin and
// end, composePicturePart copies as SDL_BlitSurface does and
// composeMirroredPicturePart copies a part mirrored left to right, and the
// target is not drawn on otherwise; outside them both simply draw. The
// handheld and a desktop blit. The browser's SDL keeps every picture on a
// canvas: a blit onto an off-screen picture reads the whole picture back
// from its canvas (a mission's start froze the page for a second), and each
// blit onto the screen is a canvas operation of its own (a mirrored soldier
// is one a pixel column). There the parts are copied in memory, and the
// target goes to its canvas once, at the end.
void beginPictureComposition(SDL_Surface* target);
// A composition on a target first cleared, every pixel 0, as
// SDL_FillRect(target, nullptr, 0) clears it.
void beginClearedPictureComposition(SDL_Surface* target);
void composePicturePart(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to);
// The part's column k lands at to->x + from->w - k: a mirrored frame sits one
// pixel to the right of the same frame unmirrored.
void composeMirroredPicturePart(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to);
void endPictureComposition(SDL_Surface* target);

// A picture the game reads again and again (a number's digits, set into
// its picture at each change): kept in memory, where reading it costs
// nothing. Where SDL keeps every picture in memory, there is nothing to do.
void keepInMemory(SDL_Surface* picture);
