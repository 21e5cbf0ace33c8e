// The game played with a gamepad alone: a virtual pad through the real SDL2
// and sdl12-compat, from the title menu through a mission.
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <string>

#include "battle/enemies.h"
#include "battle/events.h"
#include "battle/state.h"
#include "platform/buttons.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "shell/titleMenu.h"
#include "support/events.h"
#include "support/mission_fixture.h"
#include "support/moment_script.h"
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
        EXPECT_EQ(battle.crosshair.x, x);
        EXPECT_EQ(battle.crosshair.y, y);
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
    battle.crosshair.y = 15;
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
    Actor& soldier = battle.blueSoldiers[0];
    soldier.active = 1, soldier.x = battle.shot.x, soldier.y = battle.shot.y, soldier.action = actionWalking,
    soldier.life = 2;
    pressPad(padA);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(battle.shot.active, 1) << "armed";
    EXPECT_EQ(soldier.life, 2) << "the first press hits nothing";
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(battle.crosshair.fireLatch, 1);
    releasePad(padA);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(battle.crosshair.fireLatch, 0);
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
    EXPECT_EQ(battle.artilleryExplosions[1].active, 0) << "not ready yet";
    releasePad(padB);
    battle.artilleryReady = 1;
    pressPad(padB);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(battle.artilleryReady, 0);
    EXPECT_EQ(battle.artilleryExplosions[1].active, 1);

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
    EXPECT_EQ(battle.leaveMission, 1);
    EXPECT_EQ(missionNumber(battle.stage), 1);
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
    EXPECT_EQ(battle.crosshair.fireLatch, 1);

    unplugPad();
    passes(2);
    expectCrosshairAt(280, 135);
    EXPECT_EQ(battle.crosshair.fireLatch, 0);
    for (int b = 0; b < buttonLimit; ++b) EXPECT_EQ(buttonHeld(b), 0) << "button " << b;

    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    passes(2);
    expectCrosshairAt(270, 135);
    pushKey(SDL_KEYUP, SDLK_LEFT);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(battle.crosshair.fireLatch, 1) << "the keyboard fires";
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    EXPECT_FALSE(handleMissionEvents());
    EXPECT_EQ(battle.leaveMission, 1);
}

// A whole run with the pad alone, each press handed over when its screen
// waits or its frame runs: START on the title menu, the south button on the
// briefing, a shoulder and the stick in the mission, START to abandon, then
// the d-pad and START to leave. Each control is let go of at the next step.
constexpr int abandonFrame = 40;  // past the countdown's first second (33 frames)
int framesWithTheStick = 0;

bool timeToAbandon() { return ++framesWithTheStick >= abandonFrame; }

constexpr MomentStep wholeRun[] = {
    {GameMoment::waiting, nullptr,  // the briefing: go
     [] {
         releasePad(padStart);
         pressPad(padA);
     }},
    {GameMoment::frame, nullptr,  // the mission's first frame: louder
     [] {
         releasePad(padA);
         pressPad(padRightShoulder);
     }},
    {GameMoment::frame, nullptr,
     [] {
         releasePad(padRightShoulder);
         moveLeftStick(30000, 0);
     }},
    {GameMoment::frame, timeToAbandon,
     [] {
         moveLeftStick(0, 0);
         pressPad(padStart);
     }},
    {GameMoment::waiting, nullptr,  // the title menu again: the lower entry
     [] {
         releasePad(padStart);
         pressPad(padDown);
     }},
    {GameMoment::waiting, nullptr,  // leave
     [] {
         releasePad(padDown);
         pressPad(padStart);
     }},
};

TEST_F(PadMission, RunFromTheTitleMenuAndBackWithThePadAlone) {
    battle.stage = Stage::mission1;
    framesWithTheStick = 0;
    pressPad(padStart);
    playAtMoments(wholeRun);
    playRuns();
    EXPECT_EQ(stepsDone(), 6);
    EXPECT_EQ(missionNumber(battle.stage), 1);
    EXPECT_EQ(battle.leaveMission, 1);
    EXPECT_GT(battle.countdown, 110) << "mission 1 ran about " << abandonFrame << " frames, from its countdown of 120";
    EXPECT_LT(battle.countdown, 120);
    EXPECT_EQ(Mix_VolumeMusic(-1), 68) << "the shoulder reached the mixer";
    EXPECT_GT(battle.crosshair.x, 270) << "the stick moved the crosshair";
}

// Pulled out and plugged back in while a screen waits, the pad plays again
// at once: its START confirms the title menu and its south button starts the
// mission on the briefing. Plugged back in between two looks of the game, or
// within one (a pad that is back before the game saw it go).
struct Replug {
    const char* name;
    bool withinOneLook;
};

void PrintTo(const Replug& replug, std::ostream* out) { *out << replug.name; }

class PadPluggedBackIn : public WithGamepad<MissionTest>, public ::testing::WithParamInterface<Replug> {};

bool padTakenUp() { return joystick != nullptr && SDL_NumJoysticks() == 1; }

void pressStart() { pressPad(padStart); }
void goOnTheBriefing() {
    releasePad(padStart);
    pressPad(padA);
}

constexpr MomentStep replugBetweenLooks[] = {
    {GameMoment::waiting, nullptr, unplugPad},  // the title menu
    {GameMoment::waiting, nullptr, [] { plugInPad(xbox360Pad); }},
    {GameMoment::waiting, padTakenUp, pressStart},
    {GameMoment::waiting, nullptr, goOnTheBriefing},
};

constexpr MomentStep replugWithinOneLook[] = {
    {GameMoment::waiting, nullptr, [] {}},  // the title menu: the game has had a look at its pads
    {GameMoment::waiting, nullptr,
     [] {
         unplugPad();
         plugInPad(xbox360Pad);
     }},
    {GameMoment::waiting, padTakenUp, pressStart},
    {GameMoment::waiting, nullptr, goOnTheBriefing},
};

TEST_P(PadPluggedBackIn, PlaysAgainOnTheWaitingScreensAtOnce) {
    battle.stage = Stage::mission1;
    battle.countdown = 0;
    if (GetParam().withinOneLook)
        playAtMoments(replugWithinOneLook);
    else
        playAtMoments(replugBetweenLooks);
    constexpr int pressStep = 2;
    ASSERT_EQ(runTitleMenu(), menuStart);
    EXPECT_EQ(momentsBefore(pressStep), 0) << "the game took the pad up in the wait it came back in";
    showBriefing(1);
    EXPECT_EQ(stepsDone(), 4);
    EXPECT_EQ(battle.countdown, 120) << "the briefing started mission 1";
    EXPECT_EQ(battle.leaveMission, 0);
}

INSTANTIATE_TEST_SUITE_P(BetweenOrWithinLooks, PadPluggedBackIn,
                         ::testing::Values(Replug{"BetweenTwoLooks", false}, Replug{"WithinOneLook", true}),
                         [](const ::testing::TestParamInfo<Replug>& info) { return std::string(info.param.name); });

// Pulled out mid-mission and plugged back in: from the next frame on it aims,
// fires and abandons the run as before.
TEST_F(PadMission, PluggedBackInMidMissionItPlaysOnFromTheNextFrame) {
    start(1);
    clearSoldiers();
    unplugPad();
    passes(1);
    EXPECT_EQ(SDL_NumJoysticks(), 0) << "the game let go of the pad";
    EXPECT_EQ(joystick, nullptr);

    ASSERT_TRUE(plugInPad(standardPad));
    passes(1);
    EXPECT_EQ(SDL_NumJoysticks(), 1) << "the game took the pad up again";
    EXPECT_NE(joystick, nullptr);

    moveLeftStick(30000, 0);
    passes(2);
    expectCrosshairAt(280, 135);
    moveLeftStick(0, 0);
    pressPad(padA);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(battle.crosshair.fireLatch, 1) << "the south button fires";
    releasePad(padA);
    ASSERT_TRUE(handleMissionEvents());
    Actor& soldier = battle.blueSoldiers[0];
    soldier.active = 1, soldier.x = battle.shot.x, soldier.y = battle.shot.y, soldier.action = actionWalking,
    soldier.life = 2;
    pressPad(padA);
    ASSERT_TRUE(handleMissionEvents());
    EXPECT_EQ(soldier.life, 1) << "and hits";
    releasePad(padA);
    pressPad(padStart);
    EXPECT_FALSE(handleMissionEvents());
    EXPECT_EQ(battle.leaveMission, 1);
}

}  // namespace
