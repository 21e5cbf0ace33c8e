// Text drawn with the game's font onto a real screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/text.h"
#include "support/files.h"
#include "support/fonts.h"
#include "support/pictures.h"
#include "support/screen_fixture.h"

namespace {

using testing_support::Colour;
using testing_support::colourAt;

// Draws words with drawText on a paper-coloured screen and checks them against a rendering of the
// same words taken straight from SDL_ttf. A second fixture adds a font with huge glyphs and
// follows it through fontFitsScreen and dropFontsThatDoNotFit. The latter works on the globals
// smallFont and largeFont and closes what it rejects, so a test that hands over its font must
// forget its own pointer afterwards.
constexpr Colour paper{230, 220, 180};
// Black is unchanged by the conversion to the screen's format, so ink is compared directly while
// paper has to go through asStored.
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
    // The font is closed before TTF_Quit, as SDL_ttf requires.
    void TearDown() override {
        TTF_CloseFont(font);
        TTF_Quit();
        ScreenTest::TearDown();
    }

    // The rendering's own ink, to compare the screen with.
    SDL_Surface* reference(const char* text) {
        const SDL_Color black = {0, 0, 0, 0};
        // The caller owns the returned surface and frees it.
        return TTF_RenderUTF8_Solid(font, text, black);
    }

    // A solid rendering has one byte per pixel, 0 for the background. Rows are stepped by pitch,
    // which can be larger than the width because of padding.
    bool inkAt(SDL_Surface* rendered, int x, int y) {
        return static_cast<const Uint8*>(rendered->pixels)[y * rendered->pitch + x] != 0;
    }

    // Samples every third pixel in both directions, 107 by 80 points.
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
            // Pixels without ink must still be paper, which shows that the text's background is
            // not painted.
            const bool expectInk = inkAt(rendered, x, y);
            inked += expectInk;
            const Colour expected = expectInk ? ink : testing_support::asStored(screen, paper);
            ASSERT_EQ(colourAt(screen, 235 + x, 5 + y), expected) << x << ", " << y;
        }
    // Keeps a blank rendering from matching a blank screen.
    EXPECT_GT(inked, 20);
    SDL_FreeSurface(rendered);
}

TEST_F(Text, IsClippedAtTheRightEdge) {
    SDL_Surface* rendered = reference("Total massacre:");
    drawText(screen, font, 310, 100, 0, 0, 0, "Total massacre:");
    // From x 310 only ten columns are left on a 320-wide screen, so just the first ten of the
    // rendering are compared.
    for (int y = 0; y < rendered->h; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(colourAt(screen, 310 + x, 100 + y) == ink, inkAt(rendered, x, y)) << x << ", " << y;
    SDL_FreeSurface(rendered);
}

TEST_F(Text, MissingPiecesAndEmptyTextDrawNothing) {
    // Each call lacks one thing. The last has no target, so for that one it is enough that it
    // returns.
    drawText(screen, nullptr, 10, 10, 0, 0, 0, "no font");
    drawText(screen, font, 10, 10, 0, 0, 0, nullptr);
    drawText(screen, font, 10, 10, 0, 0, 0, "");
    drawText(nullptr, font, 10, 10, 0, 0, 0, "no target");
    EXPECT_TRUE(screenUntouched());
}

// A damaged font whose glyphs are hundreds of pixels large is treated as a
// missing one; the game's own font is kept at both of its sizes.
class TooLargeFont : public Text {
protected:
    void SetUp() override {
        Text::SetUp();
        // The process id keeps test processes running at the same time from sharing one file.
        path = std::string(::testing::TempDir()) + "huge-font-" + std::to_string(::getpid()) + ".ttf";
        const std::vector<uint8_t> bytes = testing_support::fontWithHugeGlyphs();
        ASSERT_FALSE(bytes.empty());
        ASSERT_TRUE(testing_support::writeFile(path, bytes));
        huge = TTF_OpenFont(path.c_str(), 11);
        ASSERT_NE(huge, nullptr) << TTF_GetError();
        int width = 0, height = 0;
        ASSERT_EQ(TTF_SizeUTF8(huge, "0", &width, &height), 0);
        ASSERT_GT(height, screenHeight) << "the damaged copy must really be too large";
    }
    // huge is null once a test has let dropFontsThatDoNotFit close it, and closing it again would
    // free it twice. The globals are cleared because they may still point to the font that
    // Text::TearDown closes.
    void TearDown() override {
        if (huge) TTF_CloseFont(huge);
        smallFont = largeFont = nullptr;
        std::remove(path.c_str());
        Text::TearDown();
    }
    std::string path;
    TTF_Font* huge = nullptr;
};

TEST_F(TooLargeFont, OnlyTheGamesOwnFontFitsTheScreen) {
    EXPECT_TRUE(fontFitsScreen(font));
    TTF_Font* large = TTF_OpenFont(testing_support::sourcePath("data/comic.ttf").c_str(), 14);
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(fontFitsScreen(large));
    TTF_CloseFont(large);
    EXPECT_FALSE(fontFitsScreen(huge));
    EXPECT_FALSE(fontFitsScreen(nullptr));
}

TEST_F(TooLargeFont, IsClosedAndLeftEmptyWithOneLineSaid) {
    smallFont = huge;
    largeFont = font;
    const std::string said = testing_support::stderrOf(dropFontsThatDoNotFit);
    huge = nullptr;  // closed by the check
    EXPECT_EQ(smallFont, nullptr);
    // The expected number of lines is the macro's own value: 1 where the player is told, 0 where
    // not.
    EXPECT_EQ(largeFont, font) << "a font that fits stays open";
    // A desktop says it in one line; the handheld has nobody to tell.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), HTL_TELLS_THE_PLAYER) << said;
    if (HTL_TELLS_THE_PLAYER) EXPECT_NE(said.find("comic.ttf"), std::string::npos) << said;
    drawText(screen, smallFont, 10, 10, 0, 0, 0, "0123");
    EXPECT_TRUE(screenUntouched()) << "texts of the dropped font are left out";
}

TEST_F(TooLargeFont, BothDamagedSaysItOnce) {
    // A separate font opened from the same file. The check closes it, so the test does not.
    TTF_Font* second = TTF_OpenFont(path.c_str(), 14);
    ASSERT_NE(second, nullptr);
    smallFont = huge;
    largeFont = second;
    const std::string said = testing_support::stderrOf(dropFontsThatDoNotFit);
    huge = nullptr;
    EXPECT_EQ(smallFont, nullptr);
    EXPECT_EQ(largeFont, nullptr);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), HTL_TELLS_THE_PLAYER) << said;
}

TEST_F(TooLargeFont, FontsThatFitOrAreMissingSayNothing) {
    smallFont = font;
    // fontFitsScreen gives false for null, yet a missing font must not be reported as one that was
    // dropped.
    largeFont = nullptr;
    EXPECT_EQ(testing_support::stderrOf(dropFontsThatDoNotFit), "");
    EXPECT_EQ(smallFont, font);
    EXPECT_EQ(largeFont, nullptr);
}

}  // namespace
