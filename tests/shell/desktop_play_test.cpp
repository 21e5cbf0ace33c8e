// A desktop player's comforts: the mouse as the crosshair and the fire
// button, clicks on the screens that wait, pause, and pictures shown again
// when the window is uncovered.
#include <gtest/gtest.h>

#include <vector>

#include "audio/sound.h"
#include "battle/enemies.h"
#include "battle/events.h"
#include "battle/state.h"
#include "battle/random.h"
#include "platform/buttons.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"
#include "shell/titleMenu.h"
#include "support/events.h"
#include "support/mission_fixture.h"

namespace {

using testing_support::pressButton;
using testing_support::pushClick;
using testing_support::pushPointerMove;
using testing_support::releaseButton;

void click(int x, int y) {
    pushClick(SDL_MOUSEBUTTONDOWN, x, y);
    pushClick(SDL_MOUSEBUTTONUP, x, y);
}

class Mouse : public testing_support::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        start(1);
        clearSoldiers();
        freshSoldier = battle.blueSoldiers[0];
    }
    // The pointer moved to (x, y), then frames enough for the shot to stand
    // where the crosshair was put, as after a move with the keys.
    void aimAt(int x, int y) {
        pushPointerMove(x, y);
        handleMissionEvents();
        frames(2);
    }
    // A walking soldier whose picture's top-left corner is at (x, y).
    Actor& soldierAt(int x, int y) {
        Actor& s = battle.blueSoldiers[0];
        s = freshSoldier;
        s.active = 1;
        s.x = x;
        s.y = y;
        s.action = actionWalking;
        s.life = 1;
        return s;
    }
    Actor freshSoldier{};
};

TEST_F(Mouse, TheCrosshairsCentreFollowsThePointerWithinItsLimits) {
    const struct { int pointerX, pointerY, x, y; } cases[] = {
        {100, 100, 92, 92},   // the centre of the 16 x 16 crosshair under the pointer
        {8, 28, 0, 20},       // its corner at the limits
        {0, 0, 0, 20},        // held at the top limit and the left edge
        {319, 239, 304, 224}, // held at the right and bottom limits
    };
    for (const auto& c : cases) {
        pushPointerMove(c.pointerX, c.pointerY);
        handleMissionEvents();
        frames(1);
        EXPECT_EQ(battle.crosshair.x, c.x) << c.pointerX << ", " << c.pointerY;
        EXPECT_EQ(battle.crosshair.y, c.y) << c.pointerX << ", " << c.pointerY;
    }
}

TEST_F(Mouse, APointerOnASoldiersCentreHitsItAndOnePixelPastItsHitBoxMisses) {
    // The first shot of a mission is never armed: fire it away first.
    click(300, 200);
    handleMissionEvents();
    const struct { const char* where; int dx, dy; bool hit; } cases[] = {
        {"the centre", 8, 7, true},
        {"the hit box's right edge", 17, 7, true},
        {"one pixel right of it", 18, 7, false},
        {"the hit box's left edge", -1, 7, true},
        {"one pixel left of it", -2, 7, false},
        {"one pixel below it", 8, 17, false},
    };
    for (const auto& c : cases) {
        aimAt(150 + c.dx, 100 + c.dy);
        Actor& soldier = soldierAt(150, 100);
        click(150 + c.dx, 100 + c.dy);
        handleMissionEvents();
        EXPECT_EQ(soldier.action == actionDying, c.hit) << c.where;
    }
}

TEST_F(Mouse, AClickIsAShotLikeX) {
    Actor& soldier = soldierAt(150, 100);
    aimAt(158, 107);
    soldierAt(150, 100);
    click(158, 107);
    handleMissionEvents();
    EXPECT_NE(soldier.action, actionDying) << "the mission's first shot is unarmed, as with X";
    click(158, 107);
    handleMissionEvents();
    EXPECT_EQ(soldier.action, actionDying);
}

TEST_F(Mouse, TheCameraFollowsACrosshairPutByThePointer) {
    start(2);
    clearSoldiers();
    pushPointerMove(310, 120);
    handleMissionEvents();
    frames(60);
    EXPECT_GT(battle.scrollX, 0);
}

class MenuClicks : public testing_support::GameTest {};

TEST_F(MenuClicks, AClickOnEachEntryChoosesIt) {
    const struct { int y, choice; } cases[] = {{157, menuStart}, {182, menuLeave}};
    for (const auto& c : cases) {
        click(160, c.y);
        EXPECT_EQ(runTitleMenu(), c.choice) << c.y;
    }
}

TEST_F(MenuClicks, AClickContinuesFromTheBriefingTheResultsAndGameOver) {
    testing_support::resetProgramState();
    click(10, 10);
    showBriefing(1);
    EXPECT_EQ(battle.countdown, 120) << "the click was X: the mission started";
    battle.missionComplete = 1;
    click(10, 10);
    showResults();
    EXPECT_EQ(missionNumber(battle.stage), 2) << "the click was START";
    battle.stage = Stage::gameOver;
    click(10, 10);
    showGameOver();
    EXPECT_EQ(battle.leaveMission, 1);
}

// The mission's state after some frames: what must not tell a paused game
// from one played straight through.
struct MissionState {
    int score, countdown, frameCounter, randomDraw;
    std::vector<int> places;
    bool operator==(const MissionState& o) const {
        return score == o.score && countdown == o.countdown && frameCounter == o.frameCounter &&
               randomDraw == o.randomDraw && places == o.places;
    }
};

MissionState snapshot() {
    MissionState state{battle.score, battle.countdown, battle.frameCounter, nextRandom(battle.random), {}};
    for (auto* pool : {&battle.blueSoldiers, &battle.greenSoldiers})
        for (const Actor& s : *pool) state.places.insert(state.places.end(), {s.x, s.y, s.action, s.active});
    for (const Actor* v : {&battle.jeep, &battle.tank}) state.places.insert(state.places.end(), {v->x, v->y});
    return state;
}

class Pause : public testing_support::MissionTest {
protected:
    MissionState play(bool pausing, int pauseButton) {
        testing_support::resetProgramState();
        seedRandom(battle.random, 7);
        start(2);
        frames(40);
        if (pausing) {
            pressButton(pauseButton);
            releaseButton(pauseButton);
            pressButton(buttonVolumeUp);  // ignored while paused
            pressButton(buttonPause);     // plays on
            releaseButton(buttonPause);
            EXPECT_TRUE(handleMissionEvents());
        }
        frames(200);
        return snapshot();
    }
};

TEST_F(Pause, APausedMissionGoesOnAsIfNeverPaused) {
    const MissionState straight = play(false, buttonPause);
    const MissionState paused = play(true, buttonPause);
    EXPECT_TRUE(straight == paused);
    EXPECT_EQ(musicLevel, 64) << "the volume button was not taken while paused";
}

TEST_F(Pause, LosingTheWindowsFocusPausesToo) {
    const MissionState straight = play(false, buttonFocusLost);
    const MissionState paused = play(true, buttonFocusLost);
    EXPECT_TRUE(straight == paused);
}

TEST_F(Pause, AWindowLosingFocusSendsThePause) {
    SDL_Event away{};
    away.type = SDL_ACTIVEEVENT;
    away.active.type = SDL_ACTIVEEVENT;
    away.active.gain = 0;
    away.active.state = SDL_APPINPUTFOCUS;
    SDL_PushEvent(&away);
    SDL_Event seen;
    ASSERT_EQ(pollEvent(&seen), 1);
    EXPECT_EQ(seen.type, SDL_JOYBUTTONDOWN);
    EXPECT_EQ(seen.jbutton.button, buttonFocusLost);
}

TEST_F(Pause, StartWhilePausedLeavesTheMission) {
    start(1);
    pressButton(buttonPause);
    pressButton(buttonStart);
    EXPECT_FALSE(handleMissionEvents());
    EXPECT_EQ(battle.leaveMission, 1);
    EXPECT_EQ(missionNumber(battle.stage), 1);
}

TEST_F(Pause, FireOrFocusPlaysOnOnlyByTheRightButtons) {
    start(1);
    pressButton(buttonPause);
    pressButton(buttonFocusLost);  // a second loss of focus does not play on
    pressButton(buttonX);          // fire does, and does not shoot
    const int shotsBefore = battle.crosshair.fireLatch;
    EXPECT_TRUE(handleMissionEvents());
    EXPECT_EQ(battle.leaveMission, 0);
    EXPECT_EQ(battle.crosshair.fireLatch, shotsBefore);
}

// Each waiting screen shows its picture again when the window is uncovered.
int redraws = 0;
void countRedraw() {
    ++redraws;
    flipScreen();
}

class Redraw : public testing_support::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        redraws = 0;
        setRedrawHandler(countRedraw);
    }
    static void expose() {
        SDL_Event event{};
        event.type = SDL_VIDEOEXPOSE;
        SDL_PushEvent(&event);
    }
};

TEST_F(Redraw, EveryWaitingScreenShowsItsPictureAgainOnExpose) {
    expose();
    pressButton(buttonStart);
    runTitleMenu();
    EXPECT_EQ(redraws, 1) << "title menu";
    expose();
    pressButton(buttonX);
    showBriefing(1);
    EXPECT_EQ(redraws, 2) << "briefing";
    battle.missionComplete = 1;
    expose();
    pressButton(buttonStart);
    showResults();
    EXPECT_EQ(redraws, 3) << "results";
    battle.stage = Stage::gameOver;
    expose();
    pressButton(buttonStart);
    showGameOver();
    EXPECT_EQ(redraws, 4) << "game over";
}

}  // namespace
