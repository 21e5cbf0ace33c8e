// The mission loop and its frame step: buttons, screens, camera and HUD.
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "assets/loadAssets.h"
#include "battle/events.h"
#include "battle/state.h"
#include "battle/step.h"
#include "graphics/text.h"
#include "platform/buttons.h"
#include "shell/missionLoop.h"
#include "support/events.h"
#include "support/handed_presses.h"
#include "support/mission_fixture.h"
#include "support/pictures.h"

namespace {

using testing_support::Colour;
using testing_support::colourAt;
using testing_support::pressButton;

class MissionLoop : public testing_support::MissionTest {
protected:
    void storeBest(unsigned char value) {
        const char bytes[5] = {static_cast<char>(value), 0, 0, 0, 0};
        GameTest::storeBest(bytes);
    }
    // True where the screen shows the status bar's own picture.
    bool showsBar(int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < 20; ++y)
                if (colourAt(screen, x, y) != colourAt(hudBarImage.image, x, y)) return false;
        return true;
    }
};

TEST_F(MissionLoop, CameraEasesTowardTheCrosshairWithinTheMap) {
    const struct { int32_t scroll, x, width, expected; } cases[] = {
        {0, 128, 1040, 0},      // already where it wants to be
        {0, 530, 1040, 13},     // (530 - 128) / 30
        {0, 157, 1040, 0},      // less than 30 pixels off: truncated to no move
        {0, 158, 1040, 1},
        {100, 200, 1040, 100},  // -28 / 30 truncates to 0
        {100, 0, 1040, 93},     // -228 / 30 truncates to -7
        {5, 0, 1040, 1},
        {0, 0, 1040, 0},        // never left of the map
        {715, 1025, 1040, 720}, // never right of it
        {0, 300, 320, 0},       // mission 1's map is one screen wide
    };
    for (const auto& c : cases) {
        battle.scrollX = c.scroll;
        Actor target{};
        target.x = c.x;
        TileMap map{c.width / 16, 15, c.width, nullptr};
        followCamera(target, map, 30);
        EXPECT_EQ(battle.scrollX, c.expected) << "scroll " << c.scroll << " x " << c.x;
    }
}

TEST_F(MissionLoop, CameraSettlesAtTheMapsEnds) {
    TileMap wide{65, 15, 1040, nullptr};
    Actor target{};
    for (const auto& [x, settled] : {std::pair{0, 0}, std::pair{1025, 720}}) {
        battle.scrollX = 360;
        target.x = x;
        for (int i = 0; i < 500; ++i) followCamera(target, wide, 30);
        EXPECT_EQ(battle.scrollX, settled);
    }
}

TEST_F(MissionLoop, StartAbandonsTheRunWithoutSaving) {
    storeBest(57);
    start(2);
    battle.totalScore = 80;
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    pressButton(buttonStart);
    pressButton(buttonX);
    EXPECT_FALSE(handleMissionEvents());
    EXPECT_EQ(missionNumber(battle.stage), 1);
    EXPECT_EQ(battle.leaveMission, 1);
    EXPECT_EQ(battle.totalScore, 80) << "kept for the next run";
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(storedBest(), (std::vector<unsigned char>{57, 0, 0, 0}));
    SDL_Event rest;
    EXPECT_EQ(SDL_PollEvent(&rest), 1) << "what came after START waits";
}

TEST_F(MissionLoop, QuitSkipsTheFrameAndLeavesTheRestQueued) {
    start(1);
    testing_support::pushQuit();
    pressButton(buttonVolumeUp);
    EXPECT_FALSE(handleMissionEvents());
    EXPECT_EQ(battle.leaveMission, 0) << "the mission goes on";
    EXPECT_TRUE(handleMissionEvents());
}

TEST_F(MissionLoop, RunMissionReturnsOnceLeft) {
    start(1);
    pressButton(buttonStart);
    runMission();
    EXPECT_EQ(battle.leaveMission, 1);
    EXPECT_EQ(missionNumber(battle.stage), 1);
}

// An overrun leads through the game-over screen back to the title menu, and
// the run's total is saved.
TEST_F(MissionLoop, OverrunEndsTheRunThroughTheGameOverScreen) {
    start(1);
    clearSoldiers();
    battle.totalScore = 42;
    Actor& soldier = battle.blueSoldiers[0];
    soldier.active = 1, soldier.action = 1, soldier.y = 100, soldier.x = 256, soldier.maxX = 255, soldier.direction = 1;
    frames(1);
    EXPECT_EQ(battle.overrunExplosions[1].active, 1);
    int more = 0;
    while (battle.stage != Stage::gameOver && more < 200) {
        frames(1);
        ++more;
    }
    EXPECT_EQ(missionNumber(battle.stage), 0);
    pressButton(buttonStart);
    stepFrame();
    EXPECT_EQ(battle.leaveMission, 1);
    EXPECT_EQ(missionNumber(battle.stage), 1);
    EXPECT_EQ(battle.totalScore, 0);
    EXPECT_EQ(storedBest(), (std::vector<unsigned char>{42, 0, 0, 0}));
}

// Both flags at once: the results come first, their START leaves gameState at
// 0, no briefing follows and the game-over screen ends the loop.
TEST_F(MissionLoop, ResultsBeforeGameOverWhenBothAreDue) {
    start(2);
    battle.missionComplete = 1;
    battle.stage = Stage::gameOver;
    // More STARTs on the results screen leave the state at 0: the game-over
    // screen still follows and waits for one of its own.
    for (int i = 0; i < 3; ++i) pressButton(buttonStart);
    testing_support::pressWhenScreensWait({buttonStart});
    stepFrame();
    EXPECT_EQ(testing_support::screensWaited(), 1);
    EXPECT_EQ(battle.missionComplete, 0);
    EXPECT_EQ(battle.leaveMission, 1);
    EXPECT_EQ(missionNumber(battle.stage), 1);
}

// A frame that shows the results and the next briefing goes on to draw the
// new mission's first frame with the scroll the briefing set.
TEST_F(MissionLoop, WonMissionLeadsStraightIntoTheNextOne) {
    start(2);
    battle.missionComplete = 1;
    pressButton(buttonStart);
    pressButton(buttonX);  // the results drop it
    testing_support::pressWhenScreensWait({buttonX});  // the briefing's
    stepFrame();
    EXPECT_EQ(testing_support::screensWaited(), 1);
    EXPECT_EQ(missionNumber(battle.stage), 3);
    EXPECT_EQ(battle.countdown, 299) << "the new mission's first tick ran";
    EXPECT_EQ(battle.leaveMission, 0);
    EXPECT_GT(battle.scrollX, 0) << "drawn from the briefing's scroll of 320, then eased";
}

TEST_F(MissionLoop, MissionFourEndsOnlyAtExactlySixHundredKills) {
    start(4);
    clearSoldiers();
    battle.score = 605;
    frames(1);
    EXPECT_EQ(battle.leaveMission, 0);
    battle.score = 600;
    pressButton(buttonStart);
    stepFrame();
    EXPECT_EQ(battle.leaveMission, 1);
    EXPECT_EQ(missionNumber(battle.stage), 1);
}

TEST_F(MissionLoop, HudShowsTimeOnlyWhileThereIsACountdown) {
    start(1);
    clearSoldiers();
    battle.score = 7;
    frames(1);
    expectTextAt(smallFont, 150, 5, "TIME:");
    expectTextAt(smallFont, 200, 5, "119");
    expectTextAt(smallFont, 240, 5, "SCORE:");
    expectTextAt(smallFont, 295, 5, "7");
    start(4);
    clearSoldiers();
    battle.score = 12;
    frames(1);
    EXPECT_TRUE(showsBar(145, 230)) << "no TIME: in mission 4";
    expectTextAt(smallFont, 235, 5, "SCORE:");
    expectTextAt(smallFont, 290, 5, "12");
}

TEST_F(MissionLoop, ArtilleryIconHidesInTheFrameTheStrikeIsCalled) {
    start(2);
    clearSoldiers();
    battle.artilleryReady = 1;
    frames(1);
    // The icon's columns left of "SCORE:" at x 235.
    EXPECT_FALSE(showsBar(217, 235)) << "the icon shows while ready";
    pressButton(buttonB);
    ASSERT_TRUE(handleMissionEvents());
    frames(1);
    EXPECT_TRUE(showsBar(217, 235));
}

TEST_F(MissionLoop, VolumeButtonsReachTheMixer) {
    start(1);
    pressButton(buttonVolumeDown);
    pressButton(buttonVolumeDown);
    handleMissionEvents();
    EXPECT_EQ(Mix_VolumeMusic(-1), 56);
    pressButton(buttonVolumeUp);
    handleMissionEvents();
    EXPECT_EQ(Mix_VolumeMusic(-1), 60);
}

}  // namespace
