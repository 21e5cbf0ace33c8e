// A number written with "%d" that is redrawn every frame but rendered again
// only when its value changes, without ever allocating once it is made: its
// eleven characters ("0" to "9" and "-") are rendered once per font, and a new
// value is laid out from them, at their advances, into a picture made once.
// The pixels are those that drawText puts down for the same digits in black
// (the game's font has no kerning between these characters; the tests compare
// the two).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>

// "0" to "9", then "-".
constexpr int numberGlyphCount = 11;

struct NumberText {
    TTF_Font* font;
    std::array<SDL_Surface*, numberGlyphCount> glyphs;
    std::array<int, numberGlyphCount> advances;
    SDL_Surface* laidOut;  // wide enough for any int
    int32_t value;
    int renders;  // how often a value has been laid out
};

// Lays the value out unless it is already shown in this font; a new font
// renders its characters first (that allocates; do it when a mission starts).
// A missing font draws nothing.
void setNumberText(NumberText& number, TTF_Font* font, int32_t value);

// Copies the laid-out number with its top-left corner at (x, y).
void drawNumberText(SDL_Surface* target, const NumberText& number, int32_t x, int32_t y);

// Frees the characters and the picture; the next set renders again.
void releaseNumberText(NumberText& number);
