// The game's state in a few numbers, for a recorded game's end and its
// checkpoints: two recordings that agree on these played the same game.
#pragma once

#include "replay/replay.h"

GameSummary summariseGame();
