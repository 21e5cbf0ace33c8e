// The battlefield composed once per mission against the layers drawn tile by
// tile, on the real tile sheet and the four real maps: every screen pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "assets/loadAssets.h"
#include "battle/setupMission.h"
#include "graphics/battlefield.h"
#include "graphics/tileMap.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

namespace {

using testing_support::Colour;
using testing_support::colourAt;

// Not a colour of the tile sheet: wherever it is left, nothing was drawn.
constexpr Colour unpainted{255, 0, 0};

struct BattlefieldCase {
    int mission;
    int32_t scroll;
};

void PrintTo(const BattlefieldCase& c, std::ostream* out) {
    *out << "mission " << c.mission << " at scroll " << c.scroll;
}

int32_t largestScroll(int mission) {
    static constexpr int32_t widths[] = {320, 480, 800, 1040};
    return widths[mission - 1] - 320;
}

// Every tile offset that matters (0, 1, 15, 16, 17: the first column whole,
// cut by one pixel, by all but one, the next column whole and cut), the
// largest scroll and a few between; past the largest only in mission 1,
// whose map is one screen wide, to see the map's right edge.
std::vector<BattlefieldCase> battlefieldCases() {
    std::vector<BattlefieldCase> cases;
    for (int mission = 1; mission <= 4; ++mission) {
        const int32_t largest = largestScroll(mission);
        std::set<int32_t> scrolls;
        for (int32_t scroll : {0, 1, 15, 16, 17, largest / 3, largest / 2 + 7, largest - 17, largest - 1, largest})
            if (scroll >= 0 && (scroll <= largest || mission == 1)) scrolls.insert(scroll);
        for (int32_t scroll : scrolls) cases.push_back({mission, scroll});
    }
    return cases;
}

class Battlefield : public testing_support::GameTest, public ::testing::WithParamInterface<BattlefieldCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setupMission();  // the tile sheet's grid and the map records
    }
    const TileMap& ground(int mission) { return groundLayer[mission - 1]; }
    const TileMap& objects(int mission) { return objectLayer[mission - 1]; }

    // The screen's pixels after `draw`, from a screen filled with `unpainted`.
    template <typename Draw>
    std::vector<Uint32> screenAfter(Draw draw) {
        testing_support::fill(screen, unpainted);
        draw();
        std::vector<Uint32> pixels;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) pixels.push_back(testing_support::pixelAt(screen, x, y));
        return pixels;
    }
};

TEST_P(Battlefield, ComposedPictureShowsWhatTheTilesShow) {
    const auto [mission, scroll] = GetParam();
    const auto tiles = screenAfter([&] {
        drawMap(tileSheet, scroll, 0, ground(mission), screen);
        drawMap(tileSheet, scroll, 0, objects(mission), screen);
    });
    composeBattlefield(tileSheet, ground(mission), objects(mission));
    ASSERT_TRUE(battlefieldComposedOf(ground(mission), objects(mission)));
    const auto composed = screenAfter([&] { drawBattlefield(scroll, 0, screen); });
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            ASSERT_EQ(composed[y * screenWidth + x], tiles[y * screenWidth + x]) << "screen (" << x << ", " << y << ")";
    const Uint32 marker = SDL_MapRGB(screen->format, unpainted.r, unpainted.g, unpainted.b);
    // Within the map the battlefield covers the whole screen; past its right
    // edge both leave the same columns alone.
    const int32_t covered = std::min<int32_t>(screenWidth, ground(mission).pixelWidth - scroll);
    EXPECT_NE(composed[covered - 1], marker) << "the map's last column is drawn";
    if (covered < screenWidth) EXPECT_EQ(composed[covered], marker) << "nothing past the map";
}

INSTANTIATE_TEST_SUITE_P(AllMissions, Battlefield, ::testing::ValuesIn(battlefieldCases()),
                         [](const ::testing::TestParamInfo<BattlefieldCase>& info) {
                             return "Mission" + std::to_string(info.param.mission) + "Scroll" +
                                    std::to_string(info.param.scroll);
                         });

class BattlefieldPicture : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setupMission();
    }
};

TEST_F(BattlefieldPicture, HoldsOnlyTheLayersItWasComposedOf) {
    composeBattlefield(tileSheet, groundLayer[1], objectLayer[1]);
    EXPECT_TRUE(battlefieldComposedOf(groundLayer[1], objectLayer[1]));
    EXPECT_FALSE(battlefieldComposedOf(groundLayer[0], objectLayer[0]));
    EXPECT_FALSE(battlefieldComposedOf(groundLayer[1], objectLayer[2]));
    composeBattlefield(tileSheet, groundLayer[3], objectLayer[3]);
    EXPECT_TRUE(battlefieldComposedOf(groundLayer[3], objectLayer[3]));
    EXPECT_FALSE(battlefieldComposedOf(groundLayer[1], objectLayer[1]));
    releaseBattlefield();
    EXPECT_FALSE(battlefieldComposedOf(groundLayer[3], objectLayer[3]));
}

TEST_F(BattlefieldPicture, WithoutASheetOrAMapNothingIsComposedOrDrawn) {
    composeBattlefield(tileSheet, groundLayer[0], objectLayer[0]);
    Actor noSheet{};
    composeBattlefield(noSheet, groundLayer[0], objectLayer[0]);
    EXPECT_FALSE(battlefieldComposedOf(groundLayer[0], objectLayer[0]));
    composeBattlefield(tileSheet, TileMap{}, objectLayer[0]);
    EXPECT_FALSE(battlefieldComposedOf(TileMap{}, objectLayer[0]));
    releaseBattlefield();
    testing_support::fill(screen, unpainted);
    drawBattlefield(0, 0, screen);
    EXPECT_EQ(colourAt(screen, 0, 0), testing_support::asStored(screen, unpainted));
}

}  // namespace
