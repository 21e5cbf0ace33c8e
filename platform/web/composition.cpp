// Pictures composed in memory in the browser. The browser's SDL keeps every
// picture on a canvas and, after each blit onto one that is not the screen,
// reads the whole canvas back into memory: the battlefield's two thousand
// tiles read mission 4's 1040 x 240 picture back two thousand times. Here
// the target and its source are read once, the parts copied between their
// pixels in memory, and the target written back to its canvas once.
#include <algorithm>

#include "platform/platform.h"

namespace {

SDL_Surface* heldSource = nullptr;

// Locked, the browser's surfaces hold their canvas's pixels in memory.
void holdSource(SDL_Surface* source) {
    if (source == heldSource) return;
    if (heldSource) SDL_UnlockSurface(heldSource);
    heldSource = source;
    if (heldSource) SDL_LockSurface(heldSource);
}

Uint32* rowOf(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// The canvas's bytes are red, green, blue and alpha, in that order.
bool seen(Uint32 pixel) { return reinterpret_cast<const Uint8*>(&pixel)[3] != 0; }

// Draws what a canvas draws of a picture whose pixels are all opaque or
// wholly transparent: the opaque ones, as they are.
void copyPart(SDL_Surface* source, SDL_Rect from, SDL_Surface* target, int x, int y) {
    const int left = std::max({0, -x, -static_cast<int>(from.x)});
    const int top = std::max({0, -y, -static_cast<int>(from.y)});
    const int right = std::min({static_cast<int>(from.w), target->w - x, source->w - from.x});
    const int bottom = std::min({static_cast<int>(from.h), target->h - y, source->h - from.y});
    for (int row = top; row < bottom; ++row) {
        const Uint32* in = rowOf(source, from.y + row) + from.x;
        Uint32* out = rowOf(target, y + row) + x;
        for (int column = left; column < right; ++column)
            if (seen(in[column])) out[column] = in[column];
    }
}

}  // namespace

void beginPictureComposition(SDL_Surface* target) { SDL_LockSurface(target); }

void composePicturePart(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to) {
    if (!source || !target || source->format->BytesPerPixel != 4 || target->format->BytesPerPixel != 4) return;
    holdSource(source);
    const SDL_Rect whole = {0, 0, static_cast<Uint16>(source->w), static_cast<Uint16>(source->h)};
    copyPart(source, from ? *from : whole, target, to ? to->x : 0, to ? to->y : 0);
}

void endPictureComposition(SDL_Surface* target) {
    holdSource(nullptr);
    SDL_UnlockSurface(target);
}
