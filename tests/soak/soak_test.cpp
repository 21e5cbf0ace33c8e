// A long seeded game played through the real screens and the mission loop,
// headless and without frame delay, with the game's state checked after
// every pass. ./test.sh --sanitize plays it at full length.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "battle/events.h"
#include "battle/state.h"
#include "graphics/images.h"
#include "input/touch.h"
#include "platform/buttons.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"
#include "shell/titleMenu.h"
#include "support/events.h"
#include "support/game_invariants.h"
#include "support/mission_fixture.h"

#ifndef HTL_SOAK_FRAMES
#define HTL_SOAK_FRAMES 10000
#endif

namespace {

using testing_support::pressButton;
using testing_support::pushClick;
using testing_support::pushKey;
using testing_support::pushPointerMove;

constexpr int soakFrames = HTL_SOAK_FRAMES;
constexpr unsigned scriptSeed = 20261214;

// The resident set size of this process, in kB, from /proc.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// A player made of dice: holds directions for a while, fires, aims the mouse
// at enemies and anywhere (even past the screen's right edge) and clicks,
// calls the artillery, turns the volume and now and then abandons the run.
class ScriptedPlayer {
public:
    // Each run is played with a skill of its own: some end early, some reach
    // mission 4, which only exactly 600 kills end.
    void startRun() { tapOdds = std::array<int, 3>{2, 6, 30}[static_cast<size_t>(roll(3))]; }

    void playOnePass() {
        releaseLastPass();
        if (roll(20) == 0) holdDirection(chooseDirection());
        if (roll(6) == 0) press(SDLK_SPACE);
        if (roll(300) == 0 || (battle.artilleryReady == 1 && enemyNearTheBase())) press(SDLK_b);
        if (roll(500) == 0) press(roll(2) == 0 ? SDLK_PLUS : SDLK_MINUS);
        if (roll(20000) == 0) press(SDLK_RETURN);
        if (roll(tapOdds) == 0) tapAnEnemy();
        if (roll(100) == 0) tap(roll(1100), roll(260));
    }

private:
    int roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(dice); }

    void press(SDLKey key) {
        pushKey(SDL_KEYDOWN, key);
        pressedKeys.push_back(key);
    }
    void tap(int x, int y) {
        pushPointerMove(x, y);
        pushClick(SDL_MOUSEBUTTONDOWN, x, y);
        tapped = true;
    }
    void releaseLastPass() {
        for (SDLKey key : pressedKeys) pushKey(SDL_KEYUP, key);
        pressedKeys.clear();
        if (tapped) pushClick(SDL_MOUSEBUTTONUP, 0, 0);
        tapped = false;
    }
    // Toward the most dangerous enemy while it is off the screen, else at random.
    SDLKey chooseDirection() {
        static constexpr SDLKey directions[] = {SDLK_UNKNOWN, SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT,
                                                SDLK_KP7,     SDLK_KP9, SDLK_KP1,  SDLK_KP3};
        if (const Actor* target = mostDangerousEnemy()) {
            if (target->x + target->width < battle.scrollX) return SDLK_LEFT;
            if (target->x >= battle.scrollX + screenWidth) return SDLK_RIGHT;
        }
        return directions[roll(9)];
    }
    void holdDirection(SDLKey direction) {
        if (heldDirection != SDLK_UNKNOWN) pushKey(SDL_KEYUP, heldDirection);
        heldDirection = direction;
        if (heldDirection != SDLK_UNKNOWN) pushKey(SDL_KEYDOWN, heldDirection);
    }
    static int32_t distanceToBase(const Actor& enemy) {
        return enemy.direction == 1 ? enemy.maxX - enemy.x : enemy.x - enemy.minX;
    }
    // The active enemy nearest to its base line, or nullptr.
    static const Actor* mostDangerousEnemy() {
        const Actor* nearest = nullptr;
        auto consider = [&](const Actor& enemy) {
            if (enemy.active == 1 && (!nearest || distanceToBase(enemy) < distanceToBase(*nearest))) nearest = &enemy;
        };
        for (const Actor& soldier : battle.blueSoldiers) consider(soldier);
        for (const Actor& soldier : battle.greenSoldiers) consider(soldier);
        if (missionNumber(battle.stage) >= 2) {
            consider(battle.jeep);
            consider(battle.tank);
        }
        return nearest;
    }
    static bool enemyNearTheBase() {
        const Actor* nearest = mostDangerousEnemy();
        return nearest && distanceToBase(*nearest) < 40;
    }
    void tapAnEnemy() {
        const Actor* target = mostDangerousEnemy();
        if (!target) return;
        const int screenX = target->x - battle.scrollX + target->width / 2;
        if (screenX < 0 || screenX >= screenWidth) return;
        tap(screenX, target->y + target->height / 2);
    }

    std::mt19937 dice{scriptSeed};
    int tapOdds = 2;
    SDLKey heldDirection = SDLK_UNKNOWN;
    std::vector<SDLKey> pressedKeys;  // this pass's, released in the next
    bool tapped = false;
};

struct SoakCounts {
    int missionFrames = 0;
    int runs = 0;
    int missionsWon = 0;
    int gameOvers = 0;
    int highestMission = 0;
};

class Soak : public testing_support::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        unsetenv("HTL_TOUCH_DEVICE");
        openTouchscreen();  // the mouse, as the desktop's pen
    }

    // From the title menu into the first briefing, as the outer loop goes.
    void startRun() {
        pressButton(buttonStart);
        ASSERT_EQ(runTitleMenu(), menuStart);
        pressButton(buttonX);
        showBriefing(missionNumber(battle.stage));
        ++counts.runs;
    }

    // The results screen and the next briefing, as the frame step shows them
    // when a mission is won; each waits for its own button.
    void winMission() {
        pressButton(buttonStart);
        showResults();
        pressButton(buttonX);
        showBriefing(missionNumber(battle.stage));
        ++counts.missionsWon;
    }

    // One pass of the mission loop. A START waits in the queue for a
    // game-over screen the frame step may show; unused, it is taken back.
    void playPass() {
        if (TouchState* state = readTouch(); state && state->pressed == 1) applyTouch(*state);
        if (!handleMissionEvents()) return;
        if (battle.missionComplete == 1) winMission();
        const bool overrun = battle.stage == Stage::gameOver;
        pressButton(buttonStart);
        if (!overrun) ++counts.missionFrames;
        if (missionNumber(battle.stage) > counts.highestMission) counts.highestMission = missionNumber(battle.stage);
        stepFrame();
        testing_support::drainEvents();
        if (battle.leaveMission == 1) ++counts.gameOvers;
    }

    SoakCounts counts;
};

TEST_F(Soak, ScriptedGameKeepsTheStateValidAfterEveryPass) {
    ScriptedPlayer player;
    long tenthRss = 0;
    int32_t highestStored = -1;
    while (counts.missionFrames < soakFrames) {
        if (counts.runs == 0 || battle.leaveMission == 1) {
            player.startRun();
            startRun();
            if (HasFatalFailure()) return;
        }
        player.playOnePass();
        playPass();
        const int32_t stored = testing_support::readStoredBest();
        const std::string broken = testing_support::firstBrokenRule(stored);
        ASSERT_EQ(broken, "") << "after " << counts.missionFrames << " mission frames, mission "
                              << missionNumber(battle.stage);
        ASSERT_GE(stored, highestStored) << "the stored best went down";
        highestStored = stored;
        if (counts.missionFrames == soakFrames / 10) tenthRss = residentKilobytes();
    }
    EXPECT_GT(counts.missionsWon + counts.gameOvers, 0) << "the script never left its first mission";
    std::printf("soak: %d mission frames, %d runs, %d missions won, %d game overs, up to mission %d, best %d\n",
                counts.missionFrames, counts.runs, counts.missionsWon, counts.gameOvers, counts.highestMission,
                highestStored);
    std::printf("soak: RSS %ld kB at the end, %ld kB after a tenth of the frames\n", residentKilobytes(), tenthRss);
}

}  // namespace
