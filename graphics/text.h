// Text drawn from the game's TrueType font.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>

// "comic.ttf" at point sizes 11 and 14; empty when the font cannot be opened,
// and every text of that font is then left out.
extern TTF_Font* smallFont;
extern TTF_Font* largeFont;

// Renders the text afresh (solid, no antialiasing), copies it with its
// top-left corner at (x, y) and throws the rendering away. A missing target,
// font or text, or an empty text, draws nothing.
void drawText(SDL_Surface* target, TTF_Font* font, int32_t x, int32_t y, int red, int green, int blue,
              const char* text);

// The same, centred across the screen's width at height y.
void drawCentredText(SDL_Surface* target, TTF_Font* font, int32_t y, int red, int green, int blue, const char* text);

// True when every digit of the font, rendered alone, fits the screen. A
// damaged font file can measure its glyphs in thousands of pixels: each text
// would then allocate megabytes every frame and cover the screen in black.
bool fontFitsScreen(TTF_Font* font);

// Closes each open game font that does not fit the screen and leaves it
// empty, as if the font file were missing; says so in one line.
void dropFontsThatDoNotFit();
