#include "graphics/numberText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/pictures.h"

namespace {

// "-2147483648": the longest int written with "%d".
constexpr int longestNumber = 11;

int glyphIndex(char c) { return c == '-' ? numberGlyphCount - 1 : c - '0'; }

bool renderGlyphs(NumberText& number, TTF_Font* font) {
    const SDL_Color black = {0, 0, 0, 0};
    int widest = 0;
    for (int i = 0; i < numberGlyphCount; ++i) {
        const char text[2] = {i == numberGlyphCount - 1 ? '-' : static_cast<char>('0' + i), '\0'};
        number.glyphs[i] = TTF_RenderUTF8_Solid(font, text, black);
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        TTF_GlyphMetrics(font, static_cast<Uint16>(text[0]), &minX, &maxX, &minY, &maxY, &number.advances[i]);
        if (!number.glyphs[i]) return false;
        keepInMemory(number.glyphs[i]);
        widest = std::max({widest, number.glyphs[i]->w, number.advances[i]});
    }
    // Same format, palette and key as the glyphs: a laid-out number blits
    // like a rendered one. (The browser's font engine gives 32-bit glyphs
    // with alpha, and no palette.)
    const SDL_Surface& first = *number.glyphs[0];
    const SDL_PixelFormat& format = *first.format;
    number.laidOut = SDL_CreateRGBSurface(SDL_SWSURFACE, longestNumber * widest, first.h, format.BitsPerPixel,
                                          format.Rmask, format.Gmask, format.Bmask, format.Amask);
    if (!number.laidOut) return false;
    keepInMemory(number.laidOut);
    if (format.palette) {
        SDL_SetColors(number.laidOut, format.palette->colors, 0, format.palette->ncolors);
        SDL_SetColorKey(number.laidOut, SDL_SRCCOLORKEY, 0);
    }
    return true;
}

// Sets the glyph's pixels into the picture, as the font engine does when it
// renders a line: byte by byte, 0 being the transparent background. (A blit
// between two paletted surfaces would cost SDL an allocation now and then.)
// A browser's surfaces hold their pixels in memory only while locked.
void placeGlyph(SDL_Surface& picture, SDL_Surface& glyph, int x) {
    const int bytes = picture.format->BytesPerPixel;
    const int width = std::min(glyph.w, picture.w - x) * bytes;
    const int height = std::min(glyph.h, picture.h);
    SDL_LockSurface(&glyph);
    for (int row = 0; row < height; ++row) {
        const Uint8* from = static_cast<const Uint8*>(glyph.pixels) + row * glyph.pitch;
        Uint8* to = static_cast<Uint8*>(picture.pixels) + row * picture.pitch + x * bytes;
        for (int column = 0; column < width; ++column) to[column] |= from[column];
    }
    SDL_UnlockSurface(&glyph);
}

void layOut(NumberText& number, int32_t value) {
    char text[longestNumber + 1];
    std::snprintf(text, sizeof text, "%d", value);
    SDL_Surface& picture = *number.laidOut;
    SDL_LockSurface(&picture);
    for (int row = 0; row < picture.h; ++row)
        std::memset(static_cast<Uint8*>(picture.pixels) + row * picture.pitch, 0,
                    static_cast<size_t>(picture.w * picture.format->BytesPerPixel));
    int x = 0;
    for (const char* c = text; *c; ++c) {
        const int i = glyphIndex(*c);
        placeGlyph(picture, *number.glyphs[i], x);
        x += number.advances[i];
    }
    SDL_UnlockSurface(&picture);
}

}  // namespace

void setNumberText(NumberText& number, TTF_Font* font, int32_t value) {
    if (number.laidOut && number.font == font && number.value == value) return;
    if (number.font != font || !number.laidOut) {
        releaseNumberText(number);
        number.font = font;
        if (!font || !renderGlyphs(number, font)) {
            releaseNumberText(number);
            number.font = font;
            return;
        }
    }
    layOut(number, value);
    number.value = value;
    number.renders += 1;
}

void drawNumberText(SDL_Surface* target, const NumberText& number, int32_t x, int32_t y) {
    if (!target || !number.laidOut) return;
    SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    composePicturePart(number.laidOut, nullptr, target, &place);
}

void releaseNumberText(NumberText& number) {
    for (SDL_Surface*& glyph : number.glyphs) {
        if (glyph) SDL_FreeSurface(glyph);
        glyph = nullptr;
    }
    if (number.laidOut) SDL_FreeSurface(number.laidOut);
    number.laidOut = nullptr;
    number.font = nullptr;
}
