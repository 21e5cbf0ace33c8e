// Recorded games stand between the desktop's input and the game: recording,
// every input the game takes is written down (desktop_recording.cpp);
// playing back, the recorded inputs are handed over in their place
// (desktop_playback.cpp). Off, everything passes straight on.
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/waiting.h"
#include "replay/parts.h"

namespace {

enum class Mode { off, record, play };
Mode mode = Mode::off;

GameSummary (*summarise)() = nullptr;

}  // namespace

GameSummary currentSummary() { return summarise ? summarise() : GameSummary{}; }

int recordGame(const char* path) {
    if (!openRecording(path)) return 2;
    mode = Mode::record;
    return -1;
}

int playBackGame(const char* path, bool timed) {
    if (!openPlayback(path, timed)) return 2;
    mode = Mode::play;
    return -1;
}

void watchGameState(GameSummary (*summary)()) { summarise = summary; }

uint32_t chooseGameSeed(uint32_t clockSeed) {
    if (mode == Mode::play) return recordedSeed();
    if (mode == Mode::record) return startRecording(clockSeed);
    return clockSeed;
}

bool playingBack() { return mode == Mode::play; }

bool replayIsTimed() { return mode == Mode::play && timedPlayback(); }

int finishReplay(GameEnd end) {
    const Mode ending = mode;
    mode = Mode::off;
    if (ending == Mode::record) return finishRecording(end);
    if (ending == Mode::play) return finishPlayback(end);
    return 0;
}

void finishRecordingAtOnce() {
    const Mode ending = mode;
    mode = Mode::off;
    if (ending == Mode::record) finishRecording(GameEnd::quit);
}

int pollEvent(SDL_Event* event) {
    if (mode == Mode::record) return recordedPoll(event);
    if (mode == Mode::play) return playedPoll(event);
    return pollDesktopEvent(event);
}

int waitEvent(SDL_Event* event) {
    if (mode == Mode::record) return recordedWait(event);
    if (mode == Mode::play) return playedWait(event);
    return pollUntilEvent(pollDesktopEvent, event);
}

void updateButtons() {
    reachMoment(GameMoment::frame);
    updateDesktopButtons();
    if (mode == Mode::record) recordFrame();
    if (mode == Mode::play) playFrame();
}

int buttonHeld(SDL_Joystick*, int button) {
    if (mode == Mode::record) return recordedHeld(button);
    if (mode == Mode::play) return playedHeld(button);
    return desktopButtonHeld(button);
}

int openTouchDevice() {
    if (mode == Mode::record) return recordedTouchDevice();
    if (mode == Mode::play) return playedTouchDevice();
    return openDesktopTouchDevice();
}

int readTouchDevice(int device, unsigned char* buffer, int size) {
    if (mode == Mode::record) return recordedTouchRead(device, buffer, size);
    if (mode == Mode::play) return playedTouchRead(buffer, size);
    return readDesktopTouchDevice(device, buffer, size);
}

bool takePointerMove(int* x, int* y) {
    if (mode == Mode::record) return recordedPointerMove(x, y);
    if (mode == Mode::play) return playedPointerMove(x, y);
    return takeDesktopPointerMove(x, y);
}
