// Text drawn from the game's TrueType font.
#pragma once

#include <SDL_ttf.h>

// "comic.ttf" at point sizes 11 and 14; empty when the font cannot be opened,
// and every text of that font is then left out.
extern TTF_Font* smallFont;
extern TTF_Font* largeFont;
