// The pause screen's picture: every pixel of the frozen battlefield at half
// its brightness, on a screen of two bytes a pixel (the handheld's and a
// desktop's) and of four (the browser's), under the pause's words.
#include <gtest/gtest.h>

#include <array>

#include "platform/buttons.h"
#include "shell/pause.h"
#include "support/events.h"
#include "support/game_fixture.h"

namespace {

using testing_support::pressButton;
using testing_support::releaseButton;

// Equality is exact in all three channels, so both sides of a comparison must have been through
// the same pixel format.
struct Colour {
    Uint8 r, g, b;
    bool operator==(const Colour& other) const { return r == other.r && g == other.g && b == other.b; }
};

// A picture in which neighbouring pixels differ in every channel.
Colour patternAt(int x, int y) {
    // The casts wrap modulo 256: at (319, 0) the last channel is 200 - 319 = -119, stored as 137.
    return {static_cast<Uint8>(x * 7 + y), static_cast<Uint8>(y * 5 + x * 3), static_cast<Uint8>(200 - x + y * 11)};
}

Uint32 pixelAt(const SDL_Surface* surface, int x, int y) {
    // Rows are pitch bytes apart, which may be more than the width times the pixel size.
    const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
    return surface->format->BytesPerPixel == 4 ? *reinterpret_cast<const Uint32*>(at)
                                               : *reinterpret_cast<const Uint16*>(at);
}

Colour colourAt(const SDL_Surface* surface, int x, int y) {
    Colour c{};
    SDL_GetRGB(pixelAt(surface, x, y), surface->format, &c.r, &c.g, &c.b);
    return c;
}

void paintPattern(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const Colour c = patternAt(x, y);
            SDL_Rect pixel{static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
            SDL_FillRect(surface, &pixel, SDL_MapRGB(surface->format, c.r, c.g, c.b));
        }
}

// The pause's words stand between these rows; every other row is the
// picture darkened.
constexpr int wordsTop = 95;
// The band is half open: rows 95 to 144 hold the words, and row 145 is checked as picture again.
constexpr int wordsBottom = 145;

class PausePicture : public testing_support::GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(PausePicture, DarkensEveryPixelToHalfItsBrightness) {
    screen = SDL_SetVideoMode(screenWidth, screenHeight, GetParam(), SDL_SWSURFACE);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    ASSERT_EQ(screen->format->BitsPerPixel, GetParam());
    paintPattern(screen);
    // The picture is read back rather than taken from patternAt, because two-byte pixels have
    // already lost the low bits of each channel.
    std::array<std::array<Colour, screenWidth>, screenHeight> before{};
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) before[y][x] = colourAt(screen, x, y);
    pressButton(buttonPause);
    releaseButton(buttonPause);
    ASSERT_TRUE(runPause());
    int wrong = 0;
    for (int y = 0; y < screenHeight; ++y) {
        if (y >= wordsTop && y < wordsBottom) continue;
        for (int x = 0; x < screenWidth; ++x) {
            const Colour was = before[y][x];
            Colour half{};
            // The expected half takes the same trip through the screen's format as the real pixel.
            // With five bits for a channel, 103 is stored as 103 / 8 = 12, just as 96 is.
            SDL_GetRGB(SDL_MapRGB(screen->format, was.r / 2, was.g / 2, was.b / 2), screen->format, &half.r, &half.g,
                       &half.b);
            // The count rises only on a mismatch, and the first five are reported: twenty wrong
            // pixels give five messages and a count of 20.
            if (!(colourAt(screen, x, y) == half) && wrong++ < 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is not the picture at half its brightness";
        }
    }
    EXPECT_EQ(wrong, 0);
    // Halving leaves no channel above 127, so full white in the band can't come from the darkened
    // picture.
    int white = 0;
    for (int y = wordsTop; y < wordsBottom; ++y)
        for (int x = 0; x < screenWidth; ++x) white += colourAt(screen, x, y) == Colour{255, 255, 255};
    EXPECT_GT(white, 100) << "the pause's words are not on the picture";
}

INSTANTIATE_TEST_SUITE_P(BytesAPixel, PausePicture, ::testing::Values(16, 32));

}  // namespace
