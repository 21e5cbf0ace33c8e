// The mission loop: one pass per frame until the mission is left.
#pragma once

#include <cstdint>

#include "graphics/actor.h"
#include "graphics/tileMap.h"

// Milliseconds every mission frame waits before it is shown. Game time is
// counted in frames, so this sets the game's pace; tests and benchmarks set
// it to 0.
extern uint32_t missionFrameDelay;
constexpr uint32_t standardFrameDelay = 25;

// Plays the started mission, and the ones won after it, until leaveMission.
void runMission();

// Takes the queued events: X fires, B calls the artillery, START abandons the
// run, the volume buttons change the volume. False when the frame step is to
// be skipped in this pass.
bool handleMissionEvents();

// One frame of the current mission, or the screen that the state calls for.
void stepFrame();

// Eases scrollX toward keeping the target 128 pixels from the screen's left
// edge, 1/divisor of the distance a frame, within the map.
void followCamera(const Actor& target, const TileMap& map, int32_t divisor);

// The status line: the bar, the artillery icon while ready, the texts.
void drawHud(int mission);
