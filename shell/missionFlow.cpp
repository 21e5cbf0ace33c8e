#include "shell/missionFlow.h"

#include "shell/gameState.h"

// The briefings and the battle are not built yet: a run goes straight back
// to the title menu, as every way out of a mission does.
void showBriefing(int) {}

void runMission() { gameState = 1; }
