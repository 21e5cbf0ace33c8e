// Text drawn with the game's font onto a real screen.
#include <gtest/gtest.h>

#include <string>

#include "graphics/text.h"
#include "support/files.h"
#include "support/pictures.h"
#include "support/screen_fixture.h"

namespace {

using testing_support::Colour;
using testing_support::colourAt;

constexpr Colour paper{230, 220, 180};
constexpr Colour ink{0, 0, 0};

class Text : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(TTF_Init(), 0);
        font = TTF_OpenFont(testing_support::sourcePath("data/comic.ttf").c_str(), 11);
        ASSERT_NE(font, nullptr);
        testing_support::fill(screen, paper);
    }
    void TearDown() override {
        TTF_CloseFont(font);
        TTF_Quit();
        ScreenTest::TearDown();
    }

    // The rendering's own ink, to compare the screen with.
    SDL_Surface* reference(const char* text) {
        const SDL_Color black = {0, 0, 0, 0};
        return TTF_RenderUTF8_Solid(font, text, black);
    }

    bool inkAt(SDL_Surface* rendered, int x, int y) {
        return static_cast<const Uint8*>(rendered->pixels)[y * rendered->pitch + x] != 0;
    }

    bool screenUntouched() {
        for (int y = 0; y < 240; y += 3)
            for (int x = 0; x < 320; x += 3)
                if (colourAt(screen, x, y) != testing_support::asStored(screen, paper)) return false;
        return true;
    }

    TTF_Font* font = nullptr;
};

TEST_F(Text, DrawsTheRenderedInkWithItsTopLeftAtThePosition) {
    SDL_Surface* rendered = reference("SCORE: 42");
    drawText(screen, font, 235, 5, 0, 0, 0, "SCORE: 42");
    int inked = 0;
    for (int y = 0; y < rendered->h; ++y)
        for (int x = 0; x < rendered->w; ++x) {
            const bool expectInk = inkAt(rendered, x, y);
            inked += expectInk;
            const Colour expected = expectInk ? ink : testing_support::asStored(screen, paper);
            ASSERT_EQ(colourAt(screen, 235 + x, 5 + y), expected) << x << ", " << y;
        }
    EXPECT_GT(inked, 20);
    SDL_FreeSurface(rendered);
}

TEST_F(Text, IsClippedAtTheRightEdge) {
    SDL_Surface* rendered = reference("Total massacre:");
    drawText(screen, font, 310, 100, 0, 0, 0, "Total massacre:");
    for (int y = 0; y < rendered->h; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(colourAt(screen, 310 + x, 100 + y) == ink, inkAt(rendered, x, y)) << x << ", " << y;
    SDL_FreeSurface(rendered);
}

TEST_F(Text, MissingPiecesAndEmptyTextDrawNothing) {
    drawText(screen, nullptr, 10, 10, 0, 0, 0, "no font");
    drawText(screen, font, 10, 10, 0, 0, 0, nullptr);
    drawText(screen, font, 10, 10, 0, 0, 0, "");
    drawText(nullptr, font, 10, 10, 0, 0, 0, "no target");
    EXPECT_TRUE(screenUntouched());
}

}  // namespace
