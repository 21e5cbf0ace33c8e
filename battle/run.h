// The run's state: the globals that carry a run of missions from screen to
// screen. The rules write them (kills, the countdown, the outcomes) and the
// shell reads them, so they live here beneath both.
#pragma once

#include <cstdint>

// 0: the base has been overrun and the game-over screen is due;
// 1 to 4: the current mission.
extern int32_t gameState;
extern int32_t leaveMission;     // 1: the mission loop stops at its next check
extern int32_t missionComplete;  // 1: the mission is won; results come next
extern int32_t score;            // kills of the current mission
extern int32_t totalScore;       // the won missions' kills since the last game over
extern int32_t bestScore;
extern int32_t countdown;        // seconds left until the reinforcements
