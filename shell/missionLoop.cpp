#include "shell/missionLoop.h"

#include "shell/gameState.h"

// The battle itself is not built yet: the mission is left at once, the way
// START leaves it, and the title menu follows.
void runMission() {
    gameState = 1;
    leaveMission = 1;
}
