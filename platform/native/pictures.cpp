// Pictures made ready for the screen where SDL keeps colour keys: the
// handheld and a desktop.
#include "platform/pictures.h"

SDL_Surface* preparePicture(SDL_Surface* decoded, int keyRed, int keyGreen, int keyBlue) {
    SDL_Surface* picture = SDL_DisplayFormat(decoded);
    if (picture && keyRed >= 0 && keyGreen >= 0 && keyBlue >= 0) {
        // Matched after conversion: every colour that becomes the same
        // 16-bit value as the key is transparent too.
        const Uint32 key = SDL_MapRGB(picture->format, static_cast<Uint8>(keyRed), static_cast<Uint8>(keyGreen),
                                      static_cast<Uint8>(keyBlue));
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY, key);
    }
    return picture;
}

// SDL draws on pictures in memory here: nothing to gather.
void beginPictureComposition(SDL_Surface*) {}

void beginClearedPictureComposition(SDL_Surface* target) { SDL_FillRect(target, nullptr, 0); }

void composePicturePart(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to) {
    SDL_BlitSurface(source, from, target, to);
}

// One pixel column at a time, so no mirrored copy of any picture is ever made.
void composeMirroredPicturePart(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to) {
    for (int k = 0; k < from->w; ++k) {
        SDL_Rect column = {static_cast<Sint16>(from->x + k), from->y, 1, from->h};
        SDL_Rect place = {static_cast<Sint16>(to->x + from->w - k), to->y, 0, 0};
        SDL_BlitSurface(source, &column, target, &place);
    }
}

void endPictureComposition(SDL_Surface*) {}

void keepInMemory(SDL_Surface*) {}
