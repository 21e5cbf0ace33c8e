// The game played with a gamepad alone: a virtual pad through the real SDL2
// and sdl12-compat, from the title menu through a mission.
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include "battle/enemies.h"
#include "battle/events.h"
#include "battle/pools.h"
#include "battle/run.h"
#include "input/buttons.h"
#include "shell/missionLoop.h"
#include "shell/startup.h"
#include "shell/titleMenu.h"
#include "support/events.h"
#include "support/mission_fixture.h"
#include "support/pad_fixture.h"
#include "support/screen_fixture.h"
#include "support/virtual_pad.h"

namespace {

using namespace testing_support;

class PadTitleMenu : public WithGamepad<ScreenTest> {};

TEST_F(PadTitleMenu, DpadOrStickChoosesAndStartConfirms) {
    pressPad(padDown);
    releasePad(padDown);
    pressPad(padStart);
    EXPECT_EQ(runTitleMenu(), menuLeave) << "d-pad down";
    releasePad(padStart);

    moveLeftStick(0, 30000);
    moveLeftStick(0, 0);
    moveLeftStick(0, -30000);
    moveLeftStick(0, 0);
    pressPad(padStart);
    EXPECT_EQ(runTitleMenu(), menuStart) << "stick down, then up";
    releasePad(padStart);

    pressPad(padA);
    pressPad(padB);
    pressPad(padStart);
    EXPECT_EQ(runTitleMenu(), menuStart) << "the face buttons choose nothing";
}

class PadMission : public WithGamepad<MissionTest> {
protected:
    // Passes of the mission loop: its events, then, unless they say not, a frame.
    void passes(int n) {
        for (int i = 0; i < n; ++i)
            if (handleMissionEvents()) frames(1);
    }
    void expectCrosshairAt(int x, int y) {
        EXPECT_EQ(crosshair.x, x);
        EXPECT_EQ(crosshair.y, y);
    }
};

TEST_F(PadMission, DpadAndStickAimTheCrosshair) {
    start(1);
    clearSoldiers();
    expectCrosshairAt(270, 135);
    pressPad(padRight);
    passes(3);
    expectCrosshairAt(285, 135);
    releasePad(padRight);
    passes(2);
    expectCrosshairAt(285, 135);
    moveLeftStick(-30000, 30000);  // down-left
    passes(2);
    expectCrosshairAt(275, 145);
    moveLeftStick(10000, -10000);  // inside the dead zone
    passes(2);
    expectCrosshairAt(275, 145);
}

// A diagonal is the console's diagonal button: past the top bound it moves
// in neither axis, where up and right held apart would still move right.
TEST_F(PadMission, DiagonalStopsAtABoundAsTheConsolesDoes) {
    start(1);
    clearSoldiers();
    crosshair.y = 15;
    moveLeftStick(30000, -30000);
    passes(2);
    expectCrosshairAt(270, 15);
    moveLeftStick(0, 0);
    pressPad(padUp);
    pressPad(padRight);
    passes(1);
    expectCrosshairAt(270, 15);
    releasePad(padUp);
    passes(1);
    expectCrosshairAt(275, 15);
}

// The south button fires once per press: the first press of the mission
// only arms the shot, held it fires no more, pressed again it hits.
TEST_F(PadMission, SouthButtonFiresOncePerPress) {
    start(1);
    clearSoldiers();
    Actor& soldier = blueSoldiers[0];
    soldier.active = 1, soldier.x = shot.x, soldier.y = shot.y, soldier.action = actionWalking, soldier.life = 2;
    pressPad(padA);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(shot.active, 1) << "armed";
    EXPECT_EQ(soldier.life, 2) << "the first press hits nothing";
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(crosshair.fireLatch, 1);
    releasePad(padA);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(crosshair.fireLatch, 0);
    pressPad(padA);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(soldier.life, 1);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(soldier.life, 1) << "held, it fires once";
}

TEST_F(PadMission, EastButtonCallsTheArtilleryAndShouldersSetTheVolume) {
    start(2);
    clearSoldiers();
    pressPad(padB);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(artilleryExplosions[1].active, 0) << "not ready yet";
    releasePad(padB);
    artilleryReady = 1;
    pressPad(padB);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(artilleryReady, 0);
    EXPECT_EQ(artilleryExplosions[1].active, 1);

    pressPad(padRightShoulder);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(Mix_VolumeMusic(-1), 68);
    releasePad(padRightShoulder);
    for (int press = 0; press < 2; ++press) {
        pressPad(padLeftShoulder);
        releasePad(padLeftShoulder);
    }
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(Mix_VolumeMusic(-1), 60);
}

TEST_F(PadMission, StartAbandonsTheRun) {
    start(3);
    pressPad(padStart);
    EXPECT_FALSE(handleMissionEvents());
    EXPECT_EQ(leaveMission, 1);
    EXPECT_EQ(gameState, 1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Pulled out mid-mission with the stick pushed and fire held: the crosshair
// stops, the fire latch opens, and the keyboard plays on.
TEST_F(PadMission, UnpluggedMidMissionTheKeyboardPlaysOn) {
    start(1);
    clearSoldiers();
    moveLeftStick(30000, 0);
    pressPad(padA);
    passes(2);
    expectCrosshairAt(280, 135);
    EXPECT_EQ(crosshair.fireLatch, 1);

    unplugPad();
    passes(2);
    expectCrosshairAt(280, 135);
    EXPECT_EQ(crosshair.fireLatch, 0);
    for (int b = 0; b < buttonLimit; ++b) EXPECT_EQ(buttonHeld(joystick, b), 0) << "button " << b;

    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    passes(2);
    expectCrosshairAt(270, 135);
    pushKey(SDL_KEYUP, SDLK_LEFT);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(crosshair.fireLatch, 1) << "the keyboard fires";
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    EXPECT_FALSE(handleMissionEvents());
    EXPECT_EQ(leaveMission, 1);
}

// A whole run with the pad alone, each screen's press from SDL's timer, well
// apart: START on the title menu, the south button on the briefing, the
// stick and a shoulder in the mission, START to abandon, then the d-pad and
// START to leave.
TEST_F(PadMission, RunFromTheTitleMenuAndBackWithThePadAlone) {
    missionFrameDelay = standardFrameDelay;  // a few real frames, not thousands
    gameState = 1;
    pressPad(padStart);
    setPadControlLater(padStart, false, 200);
    setPadControlLater(padA, true, 400);
    setPadControlLater(padA, false, 500);
    setPadControlLater(padRightShoulder, true, 600);
    setPadControlLater(padRightShoulder, false, 700);
    moveLeftStickLater(30000, 800);
    moveLeftStickLater(0, 1000);
    setPadControlLater(padStart, true, 1100);
    setPadControlLater(padStart, false, 1200);
    setPadControlLater(padDown, true, 1300);
    setPadControlLater(padDown, false, 1400);
    setPadControlLater(padStart, true, 1500);
    playRuns();
    EXPECT_EQ(gameState, 1);
    EXPECT_EQ(leaveMission, 1);
    EXPECT_GT(countdown, 100) << "mission 1 ran, from its countdown of 120";
    EXPECT_LT(countdown, 120);
    EXPECT_EQ(Mix_VolumeMusic(-1), 68) << "the shoulder reached the mixer";
    EXPECT_GT(crosshair.x, 270) << "the stick moved the crosshair";
}

}  // namespace
