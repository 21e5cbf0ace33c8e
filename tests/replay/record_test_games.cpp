// Records the test games under tests/data/ with a scripted player:
//   build/tests/record_test_games NAME FILE
// NAME is one of the plans below. Each game wins mission 1 (its
// reinforcements, and the artillery strike that becomes ready as they land),
// skips to its mission with repeated STARTs on the results screen, plays it,
// and leaves through the title menu. The player looks only at the game's
// state, so the same build records the same game (only the times the
// screens waited, kept for watching, differ).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/events.h"
#include "battle/state.h"
#include "graphics/images.h"
#include "platform/waiting.h"
#include "replay/start.h"
#include "shell/missionLoop.h"
#include "shell/startup.h"
#include "support/events.h"

namespace {

using testing_support::pushClick;
using testing_support::pushKey;
using testing_support::pushPointerMove;

enum class Aim { nothing, soldiers, vehiclesFirst, soldiersOnly };

struct Plan {
    const char* name;
    uint32_t seed;
    int resultsStarts;  // STARTs on mission 1's results: 1 leads to mission 2, 3 to mission 4
    int laterFrames;    // frames played in that mission before START; 0: until the base falls
    Aim laterAim;       // what it shoots there
};

constexpr Plan plans[] = {
    {"mission1", 101, 1, 30, Aim::nothing},
    {"mission2", 202, 1, 700, Aim::vehiclesFirst},
    {"mission3", 303, 2, 700, Aim::vehiclesFirst},
    {"mission4", 404, 3, 0, Aim::soldiersOnly},
};
// A game that should have been lost by now has gone wrong.
constexpr int longestMission = 20000;

const Plan* plan = nullptr;

// What the waiting screens get, in the order they come.
enum class Press { start, x, leave };
constexpr Press gameWon[] = {Press::start, Press::x, Press::x, Press::leave};
constexpr Press gameLost[] = {Press::start, Press::x, Press::x, Press::start, Press::leave};
int pressesMade = 0;

Stage seenMission = static_cast<Stage>(-1);
int missionFrame = 0;
bool resultsConfirmed = false;
SDLKey heldKey = SDLK_UNKNOWN;
SDLKey tappedKey = SDLK_UNKNOWN;
bool clicked = false;

// What the game went through, said at the end.
bool sawStrike = false, sawVehicleKill = false, sawReinforcements = false, sawOverrun = false;
int32_t lastScore = 0;

void tapKey(SDLKey key) {
    pushKey(SDL_KEYDOWN, key);
    pushKey(SDL_KEYUP, key);
}

void releaseEverything();

void pressOnWaitingScreen() {
    // Nothing stays held from the mission: a key still down would not press again.
    releaseEverything();
    const bool lost = plan->laterFrames == 0;
    const Press* presses = lost ? gameLost : gameWon;
    const int count = lost ? 5 : 4;
    if (pressesMade >= count) {
        std::fprintf(stderr, "record_test_games: the game waits where the plan has no press left\n");
        std::exit(1);
    }
    switch (presses[pressesMade++]) {
        case Press::start:
            tapKey(SDLK_RETURN);
            break;
        case Press::x:
            tapKey(SDLK_SPACE);
            break;
        case Press::leave:
            tapKey(SDLK_DOWN);
            tapKey(SDLK_RETURN);
            break;
    }
}

int32_t distanceToBase(const Actor& enemy) {
    return enemy.direction == 1 ? enemy.maxX - enemy.x : enemy.x - enemy.minX;
}

// The live enemy to shoot: a vehicle first, or soldiers only, or the one
// nearest its base line.
const Actor* target(Aim aim) {
    const Actor* nearest = nullptr;
    auto consider = [&](const Actor& enemy) {
        if (enemy.active == 1 && enemy.action == 1 && (!nearest || distanceToBase(enemy) < distanceToBase(*nearest)))
            nearest = &enemy;
    };
    if (missionNumber(battle.stage) >= 2 && aim != Aim::soldiersOnly) {
        consider(battle.jeep);
        consider(battle.tank);
        if (aim == Aim::vehiclesFirst && nearest) return nearest;
    }
    for (const Actor& soldier : battle.blueSoldiers) consider(soldier);
    for (const Actor& soldier : battle.greenSoldiers) consider(soldier);
    return nearest;
}

void hold(SDLKey key) {
    if (key == heldKey) return;
    if (heldKey != SDLK_UNKNOWN) pushKey(SDL_KEYUP, heldKey);
    if (key != SDLK_UNKNOWN) pushKey(SDL_KEYDOWN, key);
    heldKey = key;
}

// Every 12 frames points the mouse at the target where it stands on the
// screen and clicks two frames later, or steers the camera toward it by
// holding a direction. The move reaches the crosshair in the next frame,
// and a shot is tested where the crosshair stood before its own frame's
// move; a walking soldier has not gone far in two frames.
void defend(Aim aim) {
    if (aim == Aim::nothing) return;
    const Actor* enemy = target(aim);
    if (!enemy) return hold(SDLK_UNKNOWN);
    const int screenX = enemy->x - battle.scrollX + enemy->width / 2;
    if (screenX < 0) return hold(SDLK_LEFT);
    if (screenX >= screenWidth) return hold(SDLK_RIGHT);
    hold(SDLK_UNKNOWN);
    if (missionFrame % 12 == 10) pushPointerMove(screenX, enemy->y + enemy->height / 2);
    if (missionFrame % 12 != 0) return;
    pushClick(SDL_MOUSEBUTTONDOWN, screenX, enemy->y + enemy->height / 2);
    clicked = true;
}

void releaseLastFrame() {
    if (tappedKey != SDLK_UNKNOWN) pushKey(SDL_KEYUP, tappedKey);
    tappedKey = SDLK_UNKNOWN;
    if (clicked) pushClick(SDL_MOUSEBUTTONUP, 0, 0);
    clicked = false;
}

void pressFor(SDLKey key) {
    pushKey(SDL_KEYDOWN, key);
    tappedKey = key;
}

void releaseEverything() {
    releaseLastFrame();
    hold(SDLK_UNKNOWN);
}

void playFrame() {
    if (battle.stage != seenMission) {
        seenMission = battle.stage;
        missionFrame = 0;
        resultsConfirmed = false;
    }
    ++missionFrame;
    releaseLastFrame();
    if (battle.spawningStopped == 1) sawReinforcements = true;
    if (battle.score >= lastScore + 10) sawVehicleKill = true;
    lastScore = battle.score;
    if (battle.stage == Stage::mission1) {
        if (battle.artilleryReady == 1) {
            pressFor(SDLK_b);
            sawStrike = true;
            return;
        }
        if (missionFrame % 40 == 0) return pressFor(SDLK_SPACE);
        if (missionFrame == 100) return pressFor(SDLK_PLUS);
        return defend(Aim::soldiers);
    }
    if (plan->laterFrames > 0 && missionFrame >= plan->laterFrames) {
        hold(SDLK_UNKNOWN);
        return tapKey(SDLK_RETURN);
    }
    if (missionFrame > longestMission) {
        std::fprintf(stderr, "record_test_games: mission %d goes on and on\n", battle.stage);
        std::exit(1);
    }
    defend(plan->laterAim);
}

// The player acts at the game's moments, as every test's does.
void play(GameMoment moment) {
    if (battle.stage == Stage::gameOver) sawOverrun = true;
    switch (moment) {
        case GameMoment::waiting:
            return pressOnWaitingScreen();
        case GameMoment::frame:
            return playFrame();
        case GameMoment::pass:
            // The results screen is next (or showing): confirm it as often
            // as the plan skips missions.
            if (battle.missionComplete == 1 && !resultsConfirmed) {
                resultsConfirmed = true;
                releaseEverything();
                for (int i = 0; i < plan->resultsStarts; ++i) tapKey(SDLK_RETURN);
            }
            return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const Plan& candidate : plans)
        if (argc == 3 && std::strcmp(argv[1], candidate.name) == 0) plan = &candidate;
    if (!plan) {
        std::fprintf(stderr, "usage: record_test_games mission1|mission2|mission3|mission4 FILE\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The window at its own size: a scaled one only makes the flip slower.
    setenv("SDL12COMPAT_WINDOW_SCALING", "1", 0);
    missionFrameDelay = 0;
    if (const int status = recordGame(argv[2]); status >= 0) return status;
    fixRecordingSeed(plan->seed);
    setMomentHook(play);
    const int status = runGame();
    std::printf("%s: total score %d, score %d; artillery strike %s, vehicle kill %s, reinforcements %s, overrun %s\n",
                plan->name, battle.totalScore, battle.score, sawStrike ? "yes" : "no", sawVehicleKill ? "yes" : "no",
                sawReinforcements ? "yes" : "no", sawOverrun ? "yes" : "no");
    return status;
}
