// The best game: the recording of the game that set the best score, kept as
// "best.htlgame" in the folder of the best-score file (bestScorePath): a
// desktop's data folder, the port's conf/, the browser's /saved/. It plays
// back with --play and --timedemo, and --check gives the best total the
// best-score file holds. A game played back, checked or not recorded (the
// handheld) keeps none.
#pragma once

#include <string>

// Where the best game is kept.
std::string bestGamePath();

// Called once a save of the best score set a new best: the recording of the
// game so far (replay/kept.h), closed at the next moment the game has taken
// every input there was, is written over the kept best game, as safely as the
// best score is. A best game that exists but is not a readable file is left
// as it is, and so is the old one when the recording was cut short for want
// of room (said once); a failed write loses nothing.
void keepBestGame();
