// The game's summary, taken the way the game set up at start-up: what a
// recording's checkpoints and end hold, and what playback compares.
#include "replay/parts.h"

namespace {

GameSummary (*summarise)() = nullptr;

}  // namespace

void watchGameState(GameSummary (*summary)()) { summarise = summary; }

GameSummary currentSummary() { return summarise ? summarise() : GameSummary{}; }
