// The rules' frame: one step of the battle from the console buttons of
// that frame, and the presses a mission takes between frames.
#pragma once

#include <array>
#include <cstdint>

#include "battle/state.h"
#include "graphics/actor.h"
#include "graphics/tileMap.h"

// What came of a frame or a press.
enum class Outcome {
    goingOn,
    missionWon,  // the results are due
    lastMissionWon,  // the kills met the last mission's target: the run ends
    lost,        // the base was overrun: the game-over screen is due
    left,        // START left the run (a press, not a frame)
};

// The frame's controls, asked for when the crosshair moves: the moment the
// frame's buttons are read, which a recorded game keys its frames to.
struct FrameControls {
    void (*readButtons)();
    int (*held)(int button);
    bool (*pointerMove)(int* x, int* y);  // a screen point, when the mouse moved
};

// What a frame showed, for its picture: every enemy as it stood after each
// of its updates, in the painter's order of the step, and the camera the
// picture is seen through. An enemy that re-enters on a later row is met,
// and shown, twice.
struct SeenEnemy {
    const Actor* enemy;
    int32_t x, y, frame, facing;
};
constexpr int enemyCount = 2 * soldierPoolSize + 2;
struct FrameSights {
    int32_t cameraX, cameraY;
    int count;
    std::array<SeenEnemy, 2 * enemyCount> enemies;
};

// Sets up the battle for `mission` (1 to 4) as its briefing's X starts it.
void startBattle(int mission);

// One frame of the current mission. `sights` (may be null) gets what the
// frame's picture shows.
Outcome stepBattle(const FrameControls& controls, FrameSights* sights);

// The presses a mission takes between frames.
void pressFire();    // X: fires once per press
void releaseFire();  // X let go
void callArtillery();  // B: the strike, when it is ready
Outcome leaveRun();  // START, or a pause left: Outcome::left

// Where the run goes between missions, as the screens confirm it.
void bankMissionKills();  // the won mission's kills join the total, as its results open
void moveToNextMission();  // START on the results: 1 to 2, 2 to 3, 3 to 4, 4 back to 1
void endRun();             // START on the game over: the total is gone, mission 1 is next

// Eases scrollX toward keeping the target 128 pixels from the screen's left
// edge, 1/divisor of the distance a frame, within the map.
void followCamera(const Actor& target, const TileMap& map, int32_t divisor);
