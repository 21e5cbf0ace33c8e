// Small pictures made in the tests, and reading pixels back off surfaces.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace testing_support {

struct Colour {
    int r, g, b;
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Colour& o) const { return !(*this == o); }
};

void PrintTo(const Colour& colour, std::ostream* out);

// A 24-bit BMP file's bytes (the image library detects the type, as it does
// with the game's PNGs), each pixel from `paint`.
std::vector<uint8_t> pictureBytes(int width, int height, const std::function<Colour(int x, int y)>& paint);

// A pixel's raw value in its surface's own format.
Uint32 pixelAt(SDL_Surface* surface, int x, int y);

// The colour of a pixel of any surface, read through its own format.
Colour colourAt(SDL_Surface* surface, int x, int y);

// Fills the whole surface with one colour.
void fill(SDL_Surface* surface, Colour colour);

// What a colour looks like once stored in a 16-bit surface.
Colour asStored(SDL_Surface* surface, Colour colour);

}  // namespace testing_support
