// The game's state in a few numbers, for a recorded game's end and its
// checkpoints: two recordings that agree on these played the same game.
#pragma once

#include <cstdint>

#include "replay/replay.h"

// As the recording format `formatVersion` sums the state up.
GameSummary summariseGame(uint16_t formatVersion);
