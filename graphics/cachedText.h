// A text rendered once and drawn as often as a screen needs it: rendered
// again only when its words or its font change. Drawn, it puts the same
// pixels on the target as drawText with the same words, in black.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>

// Longest text kept, terminator included; a longer one is cut.
constexpr int cachedTextCapacity = 100;

struct CachedText {
    TTF_Font* font;
    std::array<char, cachedTextCapacity> text;
    SDL_Surface* rendered;  // empty for a missing font or an empty text
    int renders;            // how often it has been rendered
};

// Renders the text in black unless it already holds these words in this font.
void setCachedText(CachedText& cached, TTF_Font* font, const char* text);

// Copies the rendered text with its top-left corner at (x, y).
void drawCachedText(SDL_Surface* target, const CachedText& cached, int32_t x, int32_t y);

// Frees the rendering and forgets the words: the next set renders again.
void releaseCachedText(CachedText& cached);
