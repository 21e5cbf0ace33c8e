#include "shell/controlsFoot.h"

#include <algorithm>
#include <cstring>

#include "graphics/images.h"

namespace {

constexpr const char* pairSeparator = "  ";
constexpr int pairSeparatorLength = 2;
constexpr int longestWord = 63;

// The last line stands where the design's single line stood; a second goes
// one line above it.
constexpr int lastLineY = 226;
constexpr int lineSpacing = 13;
// The band reaches this far above the words, so that every pixel around
// their strokes is darkened.
constexpr int bandMargin = 2;
constexpr Uint8 bandOpacity = 128;  // half the picture's brightness
constexpr int sideMargin = 2;
// "Return:" and "start" read as two words, and the pairs as pairs.
constexpr int colonGap = 2;
constexpr int smallestPairGap = 5;
constexpr int widestPairGap = 12;

constexpr SDL_Color white = {255, 255, 255, 0};

ControlsPiece& keyOf(ControlsFoot& foot, int pair) { return foot.pieces[2 * pair]; }
ControlsPiece& actionOf(ControlsFoot& foot, int pair) { return foot.pieces[2 * pair + 1]; }

int widthOf(const ControlsPiece& piece) { return piece.words ? piece.words->w : 0; }

int pairWidth(ControlsFoot& foot, int pair) {
    return widthOf(keyOf(foot, pair)) + colonGap + widthOf(actionOf(foot, pair));
}

// The pairs from `first` up to `last` (excluded), without the gaps between them.
int pairsWidth(ControlsFoot& foot, int first, int last) {
    int width = 0;
    for (int pair = first; pair < last; ++pair) width += pairWidth(foot, pair);
    return width;
}

int narrowestLine(ControlsFoot& foot, int first, int last) {
    return pairsWidth(foot, first, last) + (last - first - 1) * smallestPairGap;
}

void renderPiece(ControlsPiece& piece, TTF_Font* font, const char* start, size_t length) {
    char word[longestWord + 1] = {};
    std::memcpy(word, start, std::min<size_t>(length, longestWord));
    piece.words = word[0] != '\0' ? TTF_RenderUTF8_Solid(font, word, white) : nullptr;
}

// Each pair splits at its last colon: a key may itself be named ":".
void renderPairs(ControlsFoot& foot, TTF_Font* font, const char* line) {
    const char* pair = line;
    while (*pair != '\0' && foot.pairCount < controlsPairLimit) {
        const char* end = std::strstr(pair, pairSeparator);
        if (!end) end = pair + std::strlen(pair);
        const char* action = end;
        for (const char* at = pair; at < end; ++at)
            if (*at == ':') action = at + 1;
        renderPiece(keyOf(foot, foot.pairCount), font, pair, static_cast<size_t>(action - pair));
        renderPiece(actionOf(foot, foot.pairCount), font, action, static_cast<size_t>(end - action));
        foot.pairCount += 1;
        pair = *end != '\0' ? end + pairSeparatorLength : end;
    }
}

// Centred, the gaps between pairs sharing out what the width leaves.
void placeLine(ControlsFoot& foot, int first, int last, int y) {
    const int words = pairsWidth(foot, first, last);
    const int gaps = last - first - 1;
    const int gap = gaps > 0 ? std::clamp((screenWidth - 2 * sideMargin - words) / gaps, smallestPairGap, widestPairGap)
                             : 0;
    int x = (screenWidth - words - gaps * gap) / 2;
    for (int pair = first; pair < last; ++pair) {
        keyOf(foot, pair).x = x;
        actionOf(foot, pair).x = x + widthOf(keyOf(foot, pair)) + colonGap;
        keyOf(foot, pair).y = actionOf(foot, pair).y = y;
        x += pairWidth(foot, pair) + gap;
    }
}

// Where the pairs split into two lines whose wider is the narrowest.
int evenSplit(ControlsFoot& foot) {
    int best = 1;
    for (int split = 2; split < foot.pairCount; ++split)
        if (std::max(narrowestLine(foot, 0, split), narrowestLine(foot, split, foot.pairCount)) <
            std::max(narrowestLine(foot, 0, best), narrowestLine(foot, best, foot.pairCount)))
            best = split;
    return best;
}

int layOut(ControlsFoot& foot) {
    if (foot.pairCount < 2 || narrowestLine(foot, 0, foot.pairCount) <= screenWidth - 2 * sideMargin) {
        placeLine(foot, 0, foot.pairCount, lastLineY);
        return lastLineY;
    }
    const int split = evenSplit(foot);
    placeLine(foot, 0, split, lastLineY - lineSpacing);
    placeLine(foot, split, foot.pairCount, lastLineY);
    return lastLineY - lineSpacing;
}

// Black at half opacity, in the screen's own format.
SDL_Surface* makeBand(int height) {
    const SDL_PixelFormat* format = screen->format;
    SDL_Surface* band = SDL_CreateRGBSurface(SDL_SWSURFACE, screenWidth, height, format->BitsPerPixel, format->Rmask,
                                             format->Gmask, format->Bmask, 0);
    if (!band) return nullptr;
    SDL_FillRect(band, nullptr, SDL_MapRGB(band->format, 0, 0, 0));
    SDL_SetAlpha(band, SDL_SRCALPHA, bandOpacity);
    return band;
}

}  // namespace

void prepareControlsFoot(ControlsFoot& foot, TTF_Font* font, const char* line) {
    foot = ControlsFoot{};
    if (!screen || !font || !line || line[0] == '\0') return;
    renderPairs(foot, font, line);
    const int top = layOut(foot) - bandMargin;
    foot.band = makeBand(screenHeight - top);
    foot.bandTop = top;
}

void drawControlsFoot(SDL_Surface* target, const ControlsFoot& foot) {
    if (!target) return;
    SDL_Rect place = {0, static_cast<Sint16>(foot.bandTop), 0, 0};
    if (foot.band) SDL_BlitSurface(foot.band, nullptr, target, &place);
    for (int piece = 0; piece < 2 * foot.pairCount; ++piece) {
        if (!foot.pieces[piece].words) continue;
        place = {static_cast<Sint16>(foot.pieces[piece].x), static_cast<Sint16>(foot.pieces[piece].y), 0, 0};
        SDL_BlitSurface(foot.pieces[piece].words, nullptr, target, &place);
    }
}

void releaseControlsFoot(ControlsFoot& foot) {
    for (ControlsPiece& piece : foot.pieces)
        if (piece.words) SDL_FreeSurface(piece.words);
    if (foot.band) SDL_FreeSurface(foot.band);
    foot = ControlsFoot{};
}
