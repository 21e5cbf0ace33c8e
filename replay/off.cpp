// Recorded games in a build that has none: the handheld has no command line,
// so nothing is recorded or played back and its input passes straight on.
#include "replay/replay.h"
#include "replay/start.h"

void watchGameState(GameSummary (*)(uint16_t)) {}

int startRecordedGame(const RecordedGameRequest&) { return -1; }

uint32_t chooseGameSeed(uint32_t clockSeed) { return clockSeed; }

bool playingBack() { return false; }

bool replayIsTimed() { return false; }

int finishReplay(GameEnd) { return 0; }

// Nothing is kept either: a handheld's benchmark of a recorded pass measures
// the pass alone.
int keepGameInMemory(size_t) { return -1; }
