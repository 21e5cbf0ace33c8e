// The game's summary, taken the way the game set up at start-up: what a
// recording's checkpoints and end hold, and what playback compares.
#include "replay/parts.h"

namespace {

GameSummary (*summarise)(uint16_t formatVersion) = nullptr;

}  // namespace

void watchGameState(GameSummary (*summary)(uint16_t formatVersion)) { summarise = summary; }

GameSummary currentSummary(uint16_t formatVersion) { return summarise ? summarise(formatVersion) : GameSummary{}; }
