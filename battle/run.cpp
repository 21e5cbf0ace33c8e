/*
 * Defines the run's shared state, beginning at mission 1 with zero scores.
 */
#include "battle/run.h"

int32_t gameState = 1;
int32_t leaveMission = 0;
int32_t missionComplete = 0;
int32_t score = 0;
int32_t totalScore = 0;
int32_t bestScore = 0;
int32_t countdown = 0;
