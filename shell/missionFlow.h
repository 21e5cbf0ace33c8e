// A run of missions: the briefing that starts one and the loop that plays it.
#pragma once

// Shows the briefing of a mission (1 to 4) and starts the mission on X.
void showBriefing(int mission);

// Plays the started mission until it is left.
void runMission();
