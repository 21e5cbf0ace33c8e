// The mission loop: one pass per frame until the mission is left.
#pragma once

#include <cstdint>

#include "shell/framePace.h"

// How mission frames are paced, in milliseconds (shell/framePace.h): the
// delay after each frame's work on the handheld, the period from frame start
// to frame start on a desktop. Game time is counted in frames, so this sets
// the game's pace; 0 turns the pacing off (tests and benchmarks).
extern uint32_t missionFrameDelay;
constexpr uint32_t standardFrameDelay =
    buildPacing == Pacing::steadyPeriod ? handheldFramePeriod : handheldFrameDelay;

// Plays the started mission, and the ones won after it, until leaveMission.
void runMission();

// Takes the queued events: X fires, B calls the artillery, START abandons the
// run, the volume buttons change the volume. False when the frame step is to
// be skipped in this pass.
bool handleMissionEvents();

// One frame of the current mission, or the screen that the state calls for:
// the one place where a mission moves on to another screen.
void stepFrame();
