// Playing a recorded game back: the game is handed the recorded inputs in
// the passes, frames and touch reads they were taken in; the player's own
// keys and buttons do nothing but quit. The state's checkpoints and the end
// are compared with the recording's.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gameVersion.h"
#include "platform/inputLayer.h"
#include "platform/sdl/consoleButtons.h"
#include "platform/touchPanel.h"
#include "replay/file.h"
#include "replay/parts.h"
#include "replay/playbackState.h"
#include "replay/start.h"

namespace {

using replay::Record;
using replay::Tag;



// The replay's stand-in touch device; never a real descriptor.
constexpr int replayTouchDevice = 0x7ffffffe;
// Longest a watched screen waits, whatever the recording says.
constexpr Uint32 longestWatchedWait = 5000;

void advance() {
    playing.hasUpcoming = replay::readRecord(playedBytes.data(), playedBytes.size(), playing.cursor, playing.upcoming);
}

bool upcomingIs(Tag tag, uint32_t key) {
    return playing.hasUpcoming && playing.upcoming.tag == tag && playing.upcoming.key == key;
}

// A quit request goes the way the player's would: through the desktop's
// input, to the game's quit handler, which ends the program. A checked game
// has neither: the playback's end unwinds the game to its checker.
void requestQuit() {
    if (playing.checking) throw PlaybackStopped{};
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_Event event;
    while (pollMachineEvent(&event))
        if (event.type == SDL_QUIT) break;
    // Only a game with no quit handler gets here (not the real one).
    std::exit(finishPlayback(GameEnd::quit));
}

// The player's own keys and buttons are not the game's during playback;
// only a quit request of theirs acts (inside the desktop's input).
void dropPlayersInput() {
    if (playing.checking) return;
    SDL_Event event;
    while (pollMachineEvent(&event)) {
    }
}

void goAstray() {
    playing.astray = true;
    requestQuit();
}

void quitIfRecordedHere() {
    if (!upcomingIs(Tag::quit, playing.passes)) return;
    playing.quitAsRecorded = true;
    advance();
    requestQuit();
}

// A watched screen stays up about as long as it did.
void waitAsRecorded(Uint32 milliseconds) {
    if (milliseconds > longestWatchedWait) milliseconds = longestWatchedWait;
    const Uint32 until = SDL_GetTicks() + milliseconds;
    while (static_cast<int32_t>(until - SDL_GetTicks()) > 0) {
        dropPlayersInput();
        SDL_Delay(10);
    }
}

}  // namespace

namespace {

bool takeRecording(const char* name) {
    playing.contents = replay::checkRecording(playedBytes.data(), playedBytes.size());
    if (playing.contents.problem != replay::Problem::none) {
        tell("%s %s", name, replay::describe(playing.contents.problem));
        return false;
    }
    playing.cursor = playing.contents.header.recordsStart;
    advance();
    return true;
}

}  // namespace

bool openPlayback(const char* path, bool timedemo) {
    playing = Playback{};
    playing.playedPath = path;
    playing.timed = timedemo;
    playedBytes.clear();
    if (const char* problem = readRecordingFile(path, playedBytes)) {
        tell("cannot read the recorded game %s: %s", path, problem);
        return false;
    }
    return takeRecording(path);
}

bool openCheckedPlayback(const unsigned char* data, size_t size, const char* name) {
    playing = Playback{};
    playing.playedPath = name;
    playing.timed = true;
    playing.checking = true;
    playedBytes.assign(data, data + size);
    return takeRecording(name);
}

namespace {

int playedPoll(SDL_Event* event) {
    dropPlayersInput();
    if (upcomingIs(Tag::event, playing.passes)) {
        if (event) *event = consoleButtonEvent(playing.upcoming.type == 1, playing.upcoming.button);
        advance();
        return 1;
    }
    quitIfRecordedHere();
    ++playing.passes;
    if (playing.passes > playing.contents.trailer.passes + 1) goAstray();
    return 0;
}

int playedWait(SDL_Event* event) {
    dropPlayersInput();
    quitIfRecordedHere();
    if (!upcomingIs(Tag::waitedEvent, playing.passes)) goAstray();
    const Record record = playing.upcoming;
    advance();
    if (!playing.timed) waitAsRecorded(record.value);
    if (event) *event = consoleButtonEvent(record.type == 1, record.button);
    return 1;
}

void playFrame() {
    // Timed from the first frame: the start-up's loading is not the engine's.
    if (++playing.frames == 1) playing.firstFrameTime = std::chrono::steady_clock::now();
    while (playing.hasUpcoming && playing.upcoming.key == playing.frames &&
           (playing.upcoming.tag == Tag::held || playing.upcoming.tag == Tag::checkpoint)) {
        if (playing.upcoming.tag == Tag::held) {
            playing.heldMask = playing.upcoming.value;
        } else if (currentSummary(playing.contents.header.version).checksum == playing.upcoming.value) {
            // A state back in line after a difference does not undo it: the
            // message names the last match before the first difference.
            if (!playing.differed) playing.lastMatchingFrame = playing.frames;
        } else if (!playing.differed) {
            playing.differed = true;
            playing.firstDifferentFrame = playing.frames;
        }
        advance();
    }
    if (playing.frames > playing.contents.trailer.frames) goAstray();
}

int playedHeld(int button) { return replay::maskHolds(playing.heldMask, button); }

int playedTouchDevice() {
    if (playing.hasUpcoming && playing.upcoming.tag == Tag::touchDevice) {
        playing.touchPanel = playing.upcoming.type == 1;
        advance();
    }
    return playing.touchPanel ? replayTouchDevice : -1;
}

int playedTouchRead(int, unsigned char* buffer, int size) {
    ++playing.touchReads;
    if (upcomingIs(Tag::touch, playing.touchReads)) {
        std::memcpy(playing.pen, playing.upcoming.pen, sizeof playing.pen);
        advance();
    }
    for (int i = 0; i < size && i < 6; ++i) buffer[i] = static_cast<unsigned char>(playing.pen[i / 2] >> (8 * (i % 2)));
    return size < touchSampleSize ? size : touchSampleSize;
}

// The player's own mouse is dropped with the rest of their input.
bool playedPointerMove(int* x, int* y) {
    if (!upcomingIs(Tag::pointer, playing.frames)) return false;
    *x = playing.upcoming.point[0];
    *y = playing.upcoming.point[1];
    advance();
    return true;
}

// The passes before the recording's next input or quit request, and before
// the pass past its end that would send the playback astray.
uint32_t playedPassesAhead(uint32_t most) {
    uint32_t ahead =
        playing.contents.trailer.passes + 1 > playing.passes ? playing.contents.trailer.passes + 1 - playing.passes : 0;
    if (playing.hasUpcoming && (playing.upcoming.tag == Tag::event || playing.upcoming.tag == Tag::waitedEvent ||
                                playing.upcoming.tag == Tag::quit))
        ahead = playing.upcoming.key > playing.passes ? std::min(ahead, playing.upcoming.key - playing.passes) : 0;
    return std::min(ahead, most);
}

uint32_t playedQuietPasses(uint32_t count) {
    dropPlayersInput();
    const uint32_t quiet = playedPassesAhead(count);
    playing.passes += quiet;
    return quiet;
}

}  // namespace

const InputLayer playbackLayer{playedPoll,        playedWait,        playFrame,
                               playedHeld,        playedTouchDevice, playedTouchRead,
                               playedPointerMove, playedPassesAhead, playedQuietPasses};
const InputLayer checkedPlaybackLayer{playedPoll,        playedWait,        playFrame,
                                      playedHeld,        playedTouchDevice, playedTouchRead,
                                      playedPointerMove, playedPassesAhead, playedQuietPasses,
                                      true};
