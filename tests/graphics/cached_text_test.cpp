// Texts rendered once and drawn many times, against drawText's rendering of
// the same words: every pixel of the screen, and how often they render.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/cachedText.h"
#include "graphics/numberText.h"
#include "graphics/text.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

namespace {

// Puts the screen drawn from a kept record beside the one drawText leaves and compares them pixel
// by pixel. screenAfter paints the screen in paper, runs a draw callback and returns the pixels;
// inkPixels then guards against two blank pictures passing as equal. A set call must come before
// the draw call that shows its result, and the renders counter in the record tells whether that
// set call rendered again. The fixture holds one record of each kind for its test.
constexpr testing_support::Colour paper{230, 220, 180};

class TextOnce : public testing_support::GameTest {
protected:
    // The records are released while the base fixture is still up. Some tests release a record
    // themselves and others never set one, so both release functions must accept a record that
    // holds nothing.
    void TearDown() override {
        releaseNumberText(number);
        releaseCachedText(cached);
        GameTest::TearDown();
    }
    // Pixels come back row by row, so index i is column i % screenWidth of row i / screenWidth.
    template <typename Draw>
    std::vector<Uint32> screenAfter(Draw draw) {
        testing_support::fill(screen, paper);
        draw();
        std::vector<Uint32> pixels;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) pixels.push_back(testing_support::pixelAt(screen, x, y));
        return pixels;
    }
    int inkPixels(const std::vector<Uint32>& pixels) {
        // The paper colour is mapped to the screen's format first, because the pixels are compared
        // as stored values and not as the RGB they were filled with.
        const Uint32 background = SDL_MapRGB(screen->format, paper.r, paper.g, paper.b);
        int ink = 0;
        for (Uint32 p : pixels) ink += p != background;
        return ink;
    }

    NumberText number{};
    CachedText cached{};
};

struct NumberCase {
    int32_t value;
    bool large;
    int x;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.value << (c.large ? " large" : " small") << " at x " << c.x;
}

class NumberPixels : public TextOnce, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberPixels, AreThoseOfTheRenderedNumber) {
    const NumberCase& c = GetParam();
    TTF_Font* font = c.large ? largeFont : smallFont;
    // The longest case, INT_MIN, takes 11 characters and the terminating null.
    char text[16];
    std::snprintf(text, sizeof text, "%d", c.value);
    const auto rendered = screenAfter([&] { drawText(screen, font, c.x, 5, 0, 0, 0, text); });
    setNumberText(number, font, c.value);
    const auto laidOut = screenAfter([&] { drawNumberText(screen, number, c.x, 5); });
    EXPECT_GT(inkPixels(rendered), 0) << "the number shows";
    for (size_t i = 0; i < rendered.size(); ++i)
        ASSERT_EQ(laidOut[i], rendered[i]) << "screen (" << i % screenWidth << ", " << i / screenWidth << ")";
}

std::vector<NumberCase> numberCases() {
    std::vector<NumberCase> cases;
    // The values run from one digit to ten, with repeated digits, both signs and the two ends of
    // the int range.
    for (int32_t value : {0, 1, 7, 10, 11, 19, 42, 99, 100, 111, 119, 120, 300, 599, 600, 1040, 9876, -1, -45,
                          INT_MIN, INT_MAX})
        for (bool large : {false, true}) cases.push_back({value, large, 200});
    // Clipped at the screen's right edge, and at its left.
    cases.push_back({12345, false, 300});
    cases.push_back({-308, true, -6});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Values, NumberPixels, ::testing::ValuesIn(numberCases()),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                             const NumberCase& c = info.param;
                             // Test names may hold only letters, digits and underscores, so a
                             // minus sign is spelled out: -308 in the large font at x -6 becomes
                             // Minus308LargeAtXMinus6. The value is widened before it is negated
                             // because -INT_MIN does not fit in 32 bits.
                             const std::string value = c.value < 0 ? "Minus" + std::to_string(-static_cast<int64_t>(c.value))
                                                                   : std::to_string(c.value);
                             return value + (c.large ? "Large" : "Small") + "AtX" + (c.x < 0 ? "Minus" : "") +
                                    std::to_string(c.x < 0 ? -c.x : c.x);
                         });

TEST_F(TextOnce, NumberRendersAgainOnlyWhenItsValueOrFontChanges) {
    // The counter is cumulative. Going back to the small font with 119 renders a fourth time,
    // since only the latest value and font are remembered, and a change of sign alone counts as a
    // new value.
    const struct { bool large; int32_t value; int renders; } steps[] = {
        {false, 120, 1}, {false, 120, 1}, {false, 119, 2}, {false, 119, 2},
        {true, 119, 3},  {true, 119, 3},  {false, 119, 4}, {false, -119, 5},
    };
    for (const auto& s : steps) {
        setNumberText(number, s.large ? largeFont : smallFont, s.value);
        EXPECT_EQ(number.renders, s.renders) << s.value << (s.large ? " large" : " small");
    }
}

TEST_F(TextOnce, NumberWithoutAFontDrawsNothingUntilItHasOne) {
    setNumberText(number, nullptr, 25);
    EXPECT_EQ(inkPixels(screenAfter([&] { drawNumberText(screen, number, 100, 5); })), 0);
    // The value is still 25, so the new font alone has to bring the number up.
    setNumberText(number, smallFont, 25);
    EXPECT_GT(inkPixels(screenAfter([&] { drawNumberText(screen, number, 100, 5); })), 0);
    releaseNumberText(number);
    EXPECT_EQ(inkPixels(screenAfter([&] { drawNumberText(screen, number, 100, 5); })), 0) << "released";
    // No pixels to compare here: the call only has to return.
    drawNumberText(nullptr, number, 0, 0);
}

TEST_F(TextOnce, CachedTextHasTheRenderedPixels) {
    const auto rendered = screenAfter([&] { drawText(screen, largeFont, 95, 180, 0, 0, 0, "Total massacre:"); });
    setCachedText(cached, largeFont, "Total massacre:");
    const auto kept = screenAfter([&] { drawCachedText(screen, cached, 95, 180); });
    EXPECT_GT(inkPixels(rendered), 0);
    EXPECT_EQ(kept, rendered);
}

TEST_F(TextOnce, CachedTextRendersAgainOnlyForNewWordsOrANewFont) {
    // The same words at another address: the second step must not render, so the text is compared
    // by content and not by pointer. The last step shows that an empty text still counts as a
    // render.
    char buffer[8] = "SCORE:";
    const struct { const char* words; bool large; int renders; } steps[] = {
        {"SCORE:", false, 1}, {buffer, false, 1}, {"TIME:", false, 2},
        {"TIME:", false, 2},  {"TIME:", true, 3}, {"", true, 4},
    };
    for (const auto& s : steps) {
        setCachedText(cached, s.large ? largeFont : smallFont, s.words);
        EXPECT_EQ(cached.renders, s.renders) << s.words;
    }
    EXPECT_EQ(inkPixels(screenAfter([&] { drawCachedText(screen, cached, 10, 10); })), 0) << "empty text";
}

TEST_F(TextOnce, ReleasedTextRendersAgainForTheSameWords) {
    setCachedText(cached, smallFont, "Deaths:");
    releaseCachedText(cached);
    EXPECT_EQ(inkPixels(screenAfter([&] { drawCachedText(screen, cached, 10, 10); })), 0);
    setCachedText(cached, smallFont, "Deaths:");
    // Releasing forgets the words but keeps the counter, so the second rendering makes it 2 and
    // not 1.
    EXPECT_EQ(cached.renders, 2);
    EXPECT_GT(inkPixels(screenAfter([&] { drawCachedText(screen, cached, 10, 10); })), 0);
}

TEST_F(TextOnce, MissingFontOrTextDrawsNothing) {
    setCachedText(cached, nullptr, "SCORE:");
    EXPECT_EQ(inkPixels(screenAfter([&] { drawCachedText(screen, cached, 10, 10); })), 0);
    setCachedText(cached, smallFont, nullptr);
    EXPECT_EQ(inkPixels(screenAfter([&] { drawCachedText(screen, cached, 10, 10); })), 0);
    drawCachedText(nullptr, cached, 0, 0);
}

TEST_F(TextOnce, OverlongTextIsCutAtTheCapacity) {
    const std::string longWords(150, 'x');
    setCachedText(cached, smallFont, longWords.c_str());
    // The capacity includes the terminating null, so one character fewer is kept.
    EXPECT_EQ(std::string(cached.text.data()), std::string(cachedTextCapacity - 1, 'x'));
    // The kept text is shorter than the words passed in. A plain comparison of the two would
    // differ on every call and render each time.
    setCachedText(cached, smallFont, longWords.c_str());
    EXPECT_EQ(cached.renders, 1) << "the same long words do not render again";
}

}  // namespace
