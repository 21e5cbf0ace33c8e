// The mission loop: one pass per frame until the mission is left.
#pragma once

// Plays the started mission, and the ones won after it, until leaveMission.
void runMission();
