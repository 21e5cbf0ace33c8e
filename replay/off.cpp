// Recorded games in a build that has none: the handheld has no command line,
// so nothing is recorded or played back and its input passes straight on.
#include "replay/replay.h"
#include "replay/start.h"

void watchGameState(GameSummary (*)(uint16_t)) {}

const char* readRecordingFile(const char*, std::vector<unsigned char>&) { return "this build plays no recorded games"; }

bool startCheckedPlayback(const unsigned char*, size_t, const char*) { return false; }

const std::string& checkedPlaybackMessage() {
    static const std::string none = "this build plays no recorded games";
    return none;
}

PlaybackFigures playbackFigures() { return {0, 0.0}; }

int startRecordedGame(const RecordedGameRequest&) { return -1; }

uint32_t chooseGameSeed(uint32_t clockSeed) { return clockSeed; }

bool playingBack() { return false; }

bool replayIsTimed() { return false; }

int finishReplay(GameEnd) { return 0; }

// Nothing is kept either: a handheld's benchmark of a recorded pass measures
// the pass alone.
int keepGameInMemory(size_t) { return -1; }

// Nor is there a copy to hand: the handheld keeps no best game.
void askForRecordingCopy(RecordingCopyHandler handler) { handler(nullptr); }

void setRecordingFilledHandler(void (*)()) {}
