// The screens between missions: briefings, results and game over.
#pragma once

// Shows a mission's briefing (1 to 4); each press of X found in the queue
// starts the mission. Returns once the queue is empty after a press.
void showBriefing(int mission);

// Shows the results of the mission just won with its bobbing banner until
// START; each START saves the best score and advances gameState.
void showResults();

// Shows the game-over screen until START; each START saves the best score and
// ends the run.
void showGameOver();

// Sets up a mission and applies its start values; plays the music.
void startMission(int mission);
