#include "graphics/text.h"

TTF_Font* smallFont = nullptr;
TTF_Font* largeFont = nullptr;

void drawText(SDL_Surface* target, TTF_Font* font, int32_t x, int32_t y, int red, int green, int blue,
              const char* text) {
    if (!target || !text || !font) return;
    const SDL_Color colour = {static_cast<Uint8>(red), static_cast<Uint8>(green), static_cast<Uint8>(blue), 0};
    SDL_Surface* rendered = TTF_RenderUTF8_Solid(font, text, colour);
    if (!rendered) return;
    SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(rendered, nullptr, target, &place);
    SDL_FreeSurface(rendered);
}
