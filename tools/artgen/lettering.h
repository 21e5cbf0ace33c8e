// Pixel lettering for the pictures: a bold blocky 5 x 7 alphabet (A-Z, 0-9
// and a little punctuation) drawn at integer scales, with helpers for the
// outline, drop shadow and shading that make a word look designed rather
// than typed. The game's own runtime texts use a TrueType font; this is only
// for words painted into the artwork.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace art::letters {

// A one-bit picture of some text; `at` is false outside it.
struct Mask {
    int width = 0, height = 0;
    std::vector<uint8_t> bits;

    Mask(int w, int h) : width(w), height(h), bits(static_cast<size_t>(w) * h, 0) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && bits[static_cast<size_t>(y) * width + x];
    }
    void put(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < width && y < height) bits[static_cast<size_t>(y) * width + x] = on;
    }
};

// How a word is set: glyph pixels become scaleX x scaleY blocks; `weight`
// extra columns thicken every stroke to the right (a heavier face without
// closing the counters); `gap` is the space between letters in pixels.
struct Face {
    int scaleX = 1, scaleY = 1, weight = 0, gap = 1;
};

int textWidth(const std::string& text, const Face& face);
int textHeight(const Face& face);
Mask renderText(const std::string& text, const Face& face);

// Every pixel within `radius` of the mask (square neighbourhood when
// `square`, otherwise a diamond so corners stay slightly rounded).
Mask grow(const Mask& mask, int radius, bool square);

void paint(Canvas& canvas, const Mask& mask, int x, int y, Rgb colour);
// Paints `ring` pixels around the mask, leaving the mask itself untouched.
void paintOutline(Canvas& canvas, const Mask& mask, int x, int y, int radius, bool square, Rgb colour);

// A complete look for a word: fill bands from top to bottom, a lit upper-left
// edge and a shaded lower-right edge inside the strokes, an outline and a
// drop shadow cast to the lower right (light comes from the upper left).
struct Style {
    Face face;
    std::vector<Rgb> bands;      // top to bottom, at least one
    bool bevel = false;
    Rgb light{}, dark{};
    int outline = 0;             // outline thickness, 0 for none
    bool squareOutline = true;
    Rgb outlineColour{};
    int rim = 0;                 // a second, outer ring round the outline
    Rgb rimColour{};
    int shadowX = 0, shadowY = 0;  // no shadow when both are 0
    Rgb shadowColour{};
};

// The space the whole look takes, outline and shadow included.
int styledWidth(const std::string& text, const Style& style);
int styledHeight(const Style& style);

// (x, y) is the top-left corner of the outline box, so a word of
// styledWidth() placed at x ends exactly at x + styledWidth() - 1.
void drawStyled(Canvas& canvas, int x, int y, const std::string& text, const Style& style);
// The same, centred horizontally on `centreX`.
void drawStyledCentred(Canvas& canvas, int centreX, int y, const std::string& text,
                       const Style& style);

}  // namespace art::letters
