// The keys named at the foot of a desktop's title menu: white words on a
// band that darkens the picture behind them to half its brightness, so that
// they read over the pale sand and the grey road alike while the picture
// still shows through. The words are rendered and laid out once when the
// menu opens; every redraw only copies them.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>

// Pairs kept from the line; more are left out.
constexpr int controlsPairLimit = 8;

struct ControlsPiece {
    SDL_Surface* words;  // empty for an empty word
    int x, y;
};

struct ControlsFoot {
    // Each pair's key with its colon, then its action.
    std::array<ControlsPiece, 2 * controlsPairLimit> pieces;
    int pairCount;
    SDL_Surface* band;  // empty when there is nothing to name (the handheld)
    int bandTop;
};

// Renders the line's "key:action" pairs, two spaces apart, in `font`, with a
// thin gap after each colon and wider gaps between the pairs, centred on one
// line at the foot of the screen; when they do not fit its width, on two
// lines, the pairs shared between them as evenly as their widths allow. A
// missing font or line leaves the foot empty.
void prepareControlsFoot(ControlsFoot& foot, TTF_Font* font, const char* line);

// Copies the band and the words onto the target.
void drawControlsFoot(SDL_Surface* target, const ControlsFoot& foot);

// Frees what prepare made; the foot is empty afterwards.
void releaseControlsFoot(ControlsFoot& foot);
