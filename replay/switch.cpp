// Recorded games stand between the machine's input and the game: recording,
// every input the game takes is written down (recording.cpp); playing back,
// the recorded inputs are handed over in their place (playback.cpp). Each is
// set as the layer at the platform's input boundary; off, there is none and
// everything passes straight on.
#include "platform/inputLayer.h"
#include "platform/system.h"
#include "replay/parts.h"
#include "replay/start.h"

namespace {

enum class Mode { off, record, play };
Mode mode = Mode::off;

}  // namespace

// A game recorded by hand is kept in memory too, so that it may leave its
// best game as every other does.
int recordGame(const char* path) {
    if (!openRecordingFile(path)) return 2;
    openMemoryForCopies(keptRecordingSize);
    mode = Mode::record;
    setInputLayer(&recordingLayer);
    return -1;
}

int keepGameInMemory(size_t room) {
    openMemoryForCopies(room);
    mode = Mode::record;
    setInputLayer(&recordingLayer);
    return -1;
}

int playBackGame(const char* path, bool timed) {
    if (!openPlayback(path, timed)) return 2;
    mode = Mode::play;
    setInputLayer(&playbackLayer);
    return -1;
}

bool startCheckedPlayback(const unsigned char* data, size_t size, const char* name) {
    mode = Mode::off;
    setInputLayer(nullptr);
    if (!openCheckedPlayback(data, size, name)) return false;
    mode = Mode::play;
    setInputLayer(&checkedPlaybackLayer);
    return true;
}

int startRecordedGame(const RecordedGameRequest& request) {
    switch (request.use) {
        case RecordedGameUse::record:
            return recordGame(request.path);
        case RecordedGameUse::watch:
            return playBackGame(request.path, false);
        case RecordedGameUse::time:
            return playBackGame(request.path, true);
        case RecordedGameUse::keep:
            return keepGameInMemory();
        case RecordedGameUse::none:
        case RecordedGameUse::check:  // checked without starting the game (shell/check.h)
            break;
    }
    return -1;
}

uint32_t chooseGameSeed(uint32_t clockSeed) {
    if (mode == Mode::play) return recordedSeed();
    if (mode == Mode::record) return startRecording(clockSeed);
    return clockSeed;
}

bool playingBack() { return mode == Mode::play; }

bool replayIsTimed() { return mode == Mode::play && timedPlayback(); }

void finishRecordingAtOnce() {
    const Mode ending = mode;
    mode = Mode::off;
    if (ending == Mode::record) finishRecording(GameEnd::quit);
}

int finishReplay(GameEnd end) {
    const Mode ending = mode;
    mode = Mode::off;
    setInputLayer(nullptr);
    if (ending == Mode::record) return finishRecording(end);
    if (ending == Mode::play) return finishPlayback(end);
    return 0;
}
