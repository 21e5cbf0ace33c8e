// The keys named at the foot of the title menu, read off the real screen
// the menu leaves: on a desktop, white words on a band that darkens the
// picture, every stroke standing out from the pixels around it, within the
// screen's width, the rest of the picture untouched; on the handheld, the
// picture alone.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "assets/loadAssets.h"
#include "graphics/text.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "shell/titleMenu.h"
#include "support/files.h"
#include "support/pictures.h"
#include "support/screen_fixture.h"
#if !HTL_HANDHELD_BUILD
#include "platform/desktop/settings.h"
#include "platform/sdl/keymap.h"
#endif

namespace {

using testing_support::Colour;

// WCAG 2's relative luminance of an sRGB colour, and the contrast ratio of two.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const Colour& colour) {
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrast(const Colour& a, const Colour& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The picture as it stands, pixel by pixel.
std::vector<Colour> grabScreen() {
    std::vector<Colour> pixels;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) pixels.push_back(testing_support::colourAt(screen, x, y));
    return pixels;
}

struct Shown {
    std::vector<Colour> menu;     // as the title menu left the screen
    std::vector<Colour> picture;  // the title picture and the cursor alone
};

class TitleFoot : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        smallFont = TTF_OpenFont(testing_support::sourcePath("data/comic.ttf").c_str(), assets::smallFontSize);
        ASSERT_NE(smallFont, nullptr) << TTF_GetError();
    }
    void TearDown() override {
        TTF_CloseFont(smallFont);
        smallFont = nullptr;
        TTF_Quit();
        ScreenTest::TearDown();
    }

    static Shown showMenu() {
        testing_support::pressButton(buttonStart);
        EXPECT_EQ(runTitleMenu(), menuStart);
        Shown shown{grabScreen(), {}};
        Actor background{}, cursor{};
        loadCatalogueImage(background, "titleScreenImage");
        loadCatalogueImage(cursor, "menuCursorImage");
        drawImage(background, 0, 0);
        drawImage(cursor, 110, 150);
        freeImage(cursor);
        freeImage(background);
        shown.picture = grabScreen();
        return shown;
    }
};

#if HTL_HANDHELD_BUILD

TEST_F(TitleFoot, TheHandheldShowsThePictureAlone) {
    EXPECT_EQ(controlsLine(), nullptr);
    const Shown shown = showMenu();
    EXPECT_EQ(shown.menu, shown.picture) << "not a pixel of the title picture changes";
}

#else

struct FootCase {
    const char* name;
    const char* keys;  // the [keys] section of the player's settings
    int bandTop;       // one line, or two when one does not fit
};

void PrintTo(const FootCase& c, std::ostream* out) { *out << c.name; }

class TitleFootOnADesktop : public TitleFoot, public ::testing::WithParamInterface<FootCase> {
protected:
    void SetUp() override {
        TitleFoot::SetUp();
        char pattern[] = "/tmp/holdtheline-foot-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const std::string file = std::string(pattern) + "/settings.ini";
        std::ofstream(file) << "[keys]\n" << GetParam().keys;
        Settings read;
        const std::string said = testing_support::stderrOf([&] { readSettings(file, read, keyButtons, padButtons); });
        std::filesystem::remove_all(pattern);
        ASSERT_EQ(said, "") << "the settings bind every key named";
    }
    void TearDown() override {
        useDefaultKeys();
        padButtons = defaultPadButtons;
        TitleFoot::TearDown();
    }
};

int inkOf(const std::string& word) {
    const SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* rendered = TTF_RenderUTF8_Solid(smallFont, word.c_str(), white);
    if (!rendered) return 0;
    int ink = 0;
    for (int y = 0; y < rendered->h; ++y)
        for (int x = 0; x < rendered->w; ++x) ink += testing_support::colourAt(rendered, x, y) == Colour{255, 255, 255};
    SDL_FreeSurface(rendered);
    return ink;
}

// The pixels the line's words cover, each rendered on its own; a key with
// its colon is a word apart from its action.
int inkOfWords(const char* line) {
    std::istringstream words(line);
    std::string word;
    int ink = 0;
    while (words >> word) {
        const size_t colon = word.find(':');
        if (colon == std::string::npos) ink += inkOf(word);
        else ink += inkOf(word.substr(0, colon + 1)) + inkOf(word.substr(colon + 1));
    }
    return ink;
}

// Every pair of a stroke pixel and a pixel within 2 pixels of it (across,
// down or diagonally) that is not a stroke: their contrast ratios, sorted.
std::vector<double> strokeContrasts(const std::vector<Colour>& menu, const std::vector<bool>& stroke) {
    std::vector<double> ratios;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            if (!stroke[y * screenWidth + x]) continue;
            for (int ny = std::max(0, y - 2); ny <= std::min(screenHeight - 1, y + 2); ++ny)
                for (int nx = std::max(0, x - 2); nx <= std::min(screenWidth - 1, x + 2); ++nx)
                    if (!stroke[ny * screenWidth + nx])
                        ratios.push_back(contrast(menu[y * screenWidth + x], menu[ny * screenWidth + nx]));
        }
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

double percentile(const std::vector<double>& sorted, double share) {
    return sorted.empty() ? 0 : sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))];
}

TEST_P(TitleFootOnADesktop, NamesTheKeysLegiblyOnABandAcrossTheFoot) {
    const char* line = controlsLine();
    ASSERT_NE(line, nullptr);
    const Shown shown = showMenu();
    const int top = GetParam().bandTop;
    const Colour white = testing_support::asStored(screen, {255, 255, 255});

    for (int at = 0; at < top * screenWidth; ++at)
        ASSERT_EQ(shown.menu[at], shown.picture[at])
            << "the picture above the band, at (" << at % screenWidth << ", " << at / screenWidth << ")";

    // Half the picture's brightness shows no white: every white pixel in the
    // band is a stroke, every other one the picture darkened.
    std::vector<bool> stroke(shown.menu.size());
    int ink = 0, left = screenWidth, right = -1, highest = screenHeight;
    for (int at = top * screenWidth; at < screenWidth * screenHeight; ++at) {
        const int x = at % screenWidth, y = at / screenWidth;
        const Colour shownHere = shown.menu[at], under = shown.picture[at];
        if (shownHere == white) {
            stroke[at] = true;
            ++ink;
            left = std::min(left, x);
            right = std::max(right, x);
            highest = std::min(highest, y);
            continue;
        }
        ASSERT_NEAR(shownHere.r, under.r / 2, 8) << "the band at (" << x << ", " << y << ")";
        ASSERT_NEAR(shownHere.g, under.g / 2, 8) << "the band at (" << x << ", " << y << ")";
        ASSERT_NEAR(shownHere.b, under.b / 2, 8) << "the band at (" << x << ", " << y << ")";
    }
    EXPECT_EQ(ink, inkOfWords(line)) << "every stroke of \"" << line << "\" is on the screen, none cut off";
    EXPECT_GT(left, 0) << "within the width";
    EXPECT_LT(right, screenWidth - 1) << "within the width";
    EXPECT_GE(highest, top + 2) << "the band reaches 2 pixels above the words";

    const std::vector<double> ratios = strokeContrasts(shown.menu, stroke);
    std::printf("%s: contrast of the strokes against the pixels within 2 px: 10th percentile %.2f, median %.2f, "
                "lowest %.2f (%zu pairs)\n",
                GetParam().name, percentile(ratios, 0.1), percentile(ratios, 0.5), percentile(ratios, 0),
                ratios.size());
    EXPECT_GE(percentile(ratios, 0.1), 4.5) << "WCAG AA for small text";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TitleFootOnADesktop,
    ::testing::Values(FootCase{"DefaultKeys", "", 224},
                      // The widest names SDL gives keys, one to each button the line names.
                      FootCase{"WidestKeyNames",
                               "start = print screen\nfire = right super\nartillery = right meta\npause = page down\n",
                               211}),
    [](const ::testing::TestParamInfo<FootCase>& info) { return std::string(info.param.name); });

#endif

}  // namespace
