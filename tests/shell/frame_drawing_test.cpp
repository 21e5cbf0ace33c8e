// What a mission frame draws once and what it draws again: the battlefield
// composed at the mission's start, the status line's texts rendered when
// their numbers change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/loadAssets.h"
#include "battle/events.h"
#include "battle/state.h"
#include "battle/random.h"
#include "graphics/battlefield.h"
#include "graphics/text.h"
#include "graphics/tileMap.h"
#include "battle/step.h"
#include "input/controls.h"
#include "shell/hud.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"
#include "support/mission_fixture.h"
#include "support/pictures.h"

namespace {

class FrameDrawing : public testing_support::MissionTest {
protected:
    std::vector<Uint32> screenPixels() {
        std::vector<Uint32> pixels;
        // Row by row, so pixel i lies at x = i % screenWidth, y = i / screenWidth; the comparison
        // below names a differing pixel that way.
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) pixels.push_back(testing_support::pixelAt(screen, x, y));
        return pixels;
    }

    // Mission 4 at a scroll of 357, with every soldier on screen and the
    // left-walking ones (drawn mirrored, one pixel column at a time) cut by
    // the screen's left and right edges; then one frame.
    std::vector<Uint32> frameWithMirroredSoldiers(bool composed) {
        seedRandom(battle.random, 3);
        start(4);
        if (!composed) releaseBattlefield();
        battle.scrollX = 357;
        battle.crosshair.x = battle.scrollX + 128;
        int i = 0;
        for (auto* pool : {&battle.blueSoldiers, &battle.greenSoldiers})
            for (Actor& soldier : *pool) {
                soldier.active = 1;
                soldier.action = 1;
                soldier.direction = i % 2;
                soldier.minX = -100000;
                soldier.maxX = 100000;
                // Alternately at the left and the right edge, and between.
                soldier.x = i % 3 == 0   ? battle.scrollX - 9
                            : i % 3 == 1 ? battle.scrollX + 311
                                         : battle.scrollX + 20 * i;
                soldier.y = 30 + 8 * i;
                ++i;
            }
        frames(1);
        // Mirrored ones cut by the left edge and by the right edge.
        EXPECT_EQ(battle.blueSoldiers[0].facing, -1);
        EXPECT_EQ(battle.blueSoldiers[4].facing, -1);
        return screenPixels();
    }
};

TEST_F(FrameDrawing, MissionStartComposesItsOwnBattlefield) {
    // Going back to 2 after 4 shows that a later start replaces the composed battlefield.
    for (int mission : {1, 2, 3, 4, 2}) {
        start(mission);
        EXPECT_TRUE(battlefieldComposedOf(groundLayer[mission - 1], objectLayer[mission - 1])) << mission;
    }
    EXPECT_FALSE(battlefieldComposedOf(groundLayer[3], objectLayer[3])) << "mission 4's no longer";
}

TEST_F(FrameDrawing, FrameOnTheComposedBattlefieldEqualsTheFrameDrawnTileByTile) {
    const auto composed = frameWithMirroredSoldiers(true);
    const auto tiles = frameWithMirroredSoldiers(false);
    // Without this the test could pass by comparing two composed frames.
    ASSERT_FALSE(battlefieldComposedOf(groundLayer[3], objectLayer[3])) << "the second frame drew tile by tile";
    for (size_t i = 0; i < composed.size(); ++i)
        ASSERT_EQ(composed[i], tiles[i]) << "screen (" << i % screenWidth << ", " << i / screenWidth << ")";
}

TEST_F(FrameDrawing, StatusLineTextsRenderAgainOnlyWhenTheirNumberChanges) {
    start(1);
    clearSoldiers();
    const HudTexts& texts = hudTexts();
    const int scoreRenders = texts.score.renders, countdownRenders = texts.countdown.renders;
    const int labelRenders = texts.timeLabel.renders + texts.scoreLabel.renders;
    frames(framesPerSecond - 1);
    EXPECT_EQ(texts.score.renders, scoreRenders) << "the score stood still";
    EXPECT_EQ(texts.timeLabel.renders + texts.scoreLabel.renders, labelRenders);
    const int countdownBefore = battle.countdown;
    const int rendersBefore = texts.countdown.renders;
    int frame = 0;
    while (battle.countdown == countdownBefore && frame++ < framesPerSecond) frames(1);
    ASSERT_NE(battle.countdown, countdownBefore) << "a countdown second passed";
    EXPECT_EQ(texts.countdown.renders, rendersBefore + 1) << "once for the new second";
    EXPECT_EQ(texts.countdown.value, battle.countdown);
    EXPECT_GE(texts.countdown.renders, countdownRenders + 1);
    battle.score += 1;
    frames(3);
    EXPECT_EQ(texts.score.renders, scoreRenders + 1) << "once for the new score";
    EXPECT_EQ(texts.timeLabel.renders + texts.scoreLabel.renders, labelRenders) << "the labels never change";
    expectTextAt(smallFont, 295, 5, "1");
}

TEST_F(FrameDrawing, StatusLineWithoutAFontShowsTheBarAndNoText) {
    start(1);
    clearSoldiers();
    TTF_Font* small = smallFont;
    smallFont = nullptr;
    frames(1);
    // Put back before the assertions, because a failing ASSERT leaves the test at once and later
    // tests would have no font.
    smallFont = small;
    for (int x = 150; x < 320; ++x)
        for (int y = 5; y < 18; ++y)
            ASSERT_EQ(testing_support::colourAt(screen, x, y), testing_support::colourAt(hudBarImage.image, x, y))
                << "(" << x << ", " << y << ")";
    frames(1);
    expectTextAt(smallFont, 150, 5, "TIME:");
}

// Drawing reads the state and changes nothing of it: a mission played
// frame by frame with its pictures drawn ends, byte for byte, where the same
// mission stepped by the rules alone ends.
class DrawnOrNot : public testing_support::MissionTest {
protected:
    // The shot put on the first soldier on the field.
    void aimAtASoldier() {
        for (const Actor& soldier : battle.blueSoldiers)
            if (soldier.active == 1 && soldier.action == 1) {
                battle.shot.x = soldier.x;
                battle.shot.y = soldier.y;
                return;
            }
    }

    BattleState play(bool drawn) {
        testing_support::resetProgramState();
        seedRandom(battle.random, 11);
        start(2);
        for (int frame = 0; frame < 900; ++frame) {
            if (frame % 40 == 0) {
                aimAtASoldier();
                pressFire();
            }
            if (frame % 40 == 20) releaseFire();
            if (frame == 450) {
                battle.artilleryReady = 1;
                callArtillery();
            }
            if (drawn)
                stepFrame();
            else
                stepBattle(platformControls, nullptr);
        }
        return battle;
    }
};

TEST_F(DrawnOrNot, AFrameSteppedWithoutDrawingEndsAsADrawnOne) {
    const BattleState drawn = play(true);
    ASSERT_GT(drawn.score, 0) << "shots hit, so corpses and wrecks were drawn";
    ASSERT_EQ(drawn.missionComplete, 0);
    ASSERT_EQ(drawn.stage, Stage::mission2);
    const BattleState stepped = play(false);
    EXPECT_EQ(std::memcmp(&drawn, &stepped, sizeof drawn), 0);
    EXPECT_EQ(stepped.score, drawn.score);
    EXPECT_EQ(stepped.crosshairDelay, drawn.crosshairDelay);
}

}  // namespace
