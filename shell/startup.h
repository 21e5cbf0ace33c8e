#pragma once

// The whole program: start-up, the title menu and runs of missions, then the
// hand-over to the launcher. Returns the exit status when it returns at all:
// 1 when the screen or the audio device cannot be opened, 2 when the font
// engine cannot start, 0 when there is no launcher to hand over to.
int runGame();

// The outer loop: the title menu, and a run of missions from its upper
// entry, again and again until the lower entry is chosen.
void playRuns();
