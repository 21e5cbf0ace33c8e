// What the browser's platform files share: the storage for the files the
// game keeps (the best score), the gamepad's layout, and the data that comes
// after start-up.
#pragma once

#include "platform/system.h"

// Brings back the kept files before the game reads them, and keeps writing
// them back to the browser's storage from then on.
void loadSavedFiles();

// Makes the pad's buttons those of the browser's standard gamepad layout.
void useBrowserPadLayout();

// True for a data file that the page fetches after start-up (the music):
// the first call starts the fetch, and the game goes on without it meanwhile.
bool comesLater(const char* name);

// Keeps the browser's SDL from handing out a stream that the game would take
// for none (before anything is loaded).
void keepStreamZeroTaken();

// The player's own game (the address names no recorded game): recorded into
// memory, saved by the page's button.
void keepThePlayersGame(RecordedGameRequest* recorded);
