#include "graphics/text.h"

#include <cstdio>

#include "assets/catalogue.h"
#include "graphics/images.h"
#include "platform/system.h"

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

void drawCentredText(SDL_Surface* target, TTF_Font* font, int32_t y, int red, int green, int blue, const char* text) {
    int width = 0, height = 0;
    if (!font || !text || TTF_SizeUTF8(font, text, &width, &height) != 0) return;
    // A text wider than the screen loses both ends equally: a width of 400 starts at x = -40.
    drawText(target, font, (screenWidth - width) / 2, y, red, green, blue, text);
}

bool fontFitsScreen(TTF_Font* font) {
    if (!font) return false;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const char text[] = {digit, '\0'};
        int width = 0, height = 0;
        if (TTF_SizeUTF8(font, text, &width, &height) != 0) return false;
        if (width > screenWidth || height > screenHeight) return false;
    }
    return true;
}

void dropFontsThatDoNotFit() {
    bool dropped = false;
    // Goes through the globals' addresses, so that clearing an entry clears the font that the
    // drawing code sees.
    for (TTF_Font** font : {&smallFont, &largeFont}) {
        if (!*font || fontFitsScreen(*font)) continue;
        TTF_CloseFont(*font);
        *font = nullptr;
        dropped = true;
    }
    // Waits until both fonts are checked, so dropping two still gives one report.
    if (!dropped) return;
    reportProblem("%s draws its digits larger than the screen; its texts are left out", assets::fontFile);
}
