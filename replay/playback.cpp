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
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sdl/consoleButtons.h"
#include "replay/file.h"
#include "replay/parts.h"

namespace {

using replay::Record;
using replay::Tag;

std::vector<unsigned char> recording;
replay::Contents contents{};
size_t cursor = 0;
Record upcoming{};
bool hasUpcoming = false;
bool timed = false;
const char* playedPath = "";

uint32_t passes = 0;
uint32_t frames = 0;
uint32_t touchReads = 0;
uint32_t heldMask = 0;
uint16_t pen[3] = {};
bool touchPanel = false;

bool astray = false;          // the game asked for what the recording does not hold
bool quitAsRecorded = false;  // the recording's own quit request was made
bool differed = false;
uint32_t firstDifferentFrame = 0;
uint32_t lastMatchingFrame = 0;
std::chrono::steady_clock::time_point firstFrameTime{};

// The replay's stand-in touch device; never a real descriptor.
constexpr int replayTouchDevice = 0x7ffffffe;
// Longest a watched screen waits, whatever the recording says.
constexpr Uint32 longestWatchedWait = 5000;

void advance() { hasUpcoming = replay::readRecord(recording.data(), recording.size(), cursor, upcoming); }

bool upcomingIs(Tag tag, uint32_t key) { return hasUpcoming && upcoming.tag == tag && upcoming.key == key; }

// A quit request goes the way the player's would: through the desktop's
// input, to the game's quit handler, which ends the program.
void requestQuit() {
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
    SDL_Event event;
    while (pollMachineEvent(&event)) {
    }
}

void goAstray() {
    astray = true;
    requestQuit();
}

void quitIfRecordedHere() {
    if (!upcomingIs(Tag::quit, passes)) return;
    quitAsRecorded = true;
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

bool readWholeFile(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    unsigned char block[4096];
    for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
        recording.insert(recording.end(), block, block + got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool endsAsRecorded(GameEnd end, const GameSummary& summary) {
    const replay::Trailer& t = contents.trailer;
    return !astray && !differed && !hasUpcoming && cursor == contents.trailerStart &&
           (end == GameEnd::quit) == quitAsRecorded && frames == t.frames && passes == t.passes &&
           summary.totalScore == t.totalScore && summary.score == t.score && summary.checksum == t.checksum;
}

void reportTimedemo(const GameSummary& summary) {
    const double seconds =
        frames == 0 ? 0.0 : std::chrono::duration<double>(std::chrono::steady_clock::now() - firstFrameTime).count();
    std::printf("timedemo %s: %u frames in %.3f s, %.0f frames per second; score %d, total score %d\n", playedPath,
                frames, seconds, seconds > 0 ? frames / seconds : 0.0, summary.score, summary.totalScore);
}

void addDifference(std::string& said, const std::string& item) { said += (said.empty() ? "" : ", ") + item; }

void addDifference(std::string& said, const char* what, long long played, long long recorded, bool hex = false) {
    if (played == recorded) return;
    char item[96];
    std::snprintf(item, sizeof item, hex ? "%s %08llx (recorded %08llx)" : "%s %lld (recorded %lld)", what, played,
                  recorded);
    addDifference(said, item);
}

// What of the end differs from the trailer, each with its two values:
// "frame 12 (recorded 10), score 3 (recorded 4)".
std::string endDifferences(GameEnd end, const GameSummary& summary) {
    const replay::Trailer& t = contents.trailer;
    std::string said;
    addDifference(said, "frame", frames, t.frames);
    addDifference(said, "score", summary.score, t.score);
    addDifference(said, "total score", summary.totalScore, t.totalScore);
    addDifference(said, "input pass", passes, t.passes);
    addDifference(said, "state checksum", summary.checksum, t.checksum, true);
    if (astray)
        addDifference(said, "it went on past the recording's inputs");
    else if ((end == GameEnd::quit) != quitAsRecorded)
        addDifference(said, quitAsRecorded ? "it ended by its rules where the recording was quit"
                                           : "it was quit where the recording ended by its rules");
    if (hasUpcoming || cursor != contents.trailerStart)
        addDifference(said, "some of the recording's inputs were never taken");
    return said;
}

void reportDifference(GameEnd end, const GameSummary& summary) {
    if (differed)
        reportProblem("%s: the game played back differs from the recording from frame %u on (it last matched at "
                      "frame %u); recorded by version %s, this is %s",
                      playedPath, firstDifferentFrame, lastMatchingFrame, contents.header.gameVersion, gameVersion);
    else
        reportProblem("%s: the game played back differs from the recording at its end, after frame %u where it last "
                      "matched: %s",
                      playedPath, lastMatchingFrame, endDifferences(end, summary).c_str());
}

}  // namespace

bool openPlayback(const char* path, bool timedemo) {
    playedPath = path;
    recording.clear();
    if (!readWholeFile(path)) {
        reportProblem("cannot read the recorded game %s: %s", path, std::strerror(errno));
        return false;
    }
    contents = replay::checkRecording(recording.data(), recording.size());
    if (contents.problem != replay::Problem::none) {
        reportProblem("%s %s", path, replay::describe(contents.problem));
        return false;
    }
    cursor = contents.header.recordsStart;
    advance();
    timed = timedemo;
    return true;
}

uint32_t recordedSeed() { return contents.header.seed; }

bool timedPlayback() { return timed; }

namespace {

int playedPoll(SDL_Event* event) {
    dropPlayersInput();
    if (upcomingIs(Tag::event, passes)) {
        if (event) *event = consoleButtonEvent(upcoming.type == 1, upcoming.button);
        advance();
        return 1;
    }
    quitIfRecordedHere();
    ++passes;
    if (passes > contents.trailer.passes + 1) goAstray();
    return 0;
}

int playedWait(SDL_Event* event) {
    dropPlayersInput();
    quitIfRecordedHere();
    if (!upcomingIs(Tag::waitedEvent, passes)) goAstray();
    const Record record = upcoming;
    advance();
    if (!timed) waitAsRecorded(record.value);
    if (event) *event = consoleButtonEvent(record.type == 1, record.button);
    return 1;
}

void playFrame() {
    // Timed from the first frame: the start-up's loading is not the engine's.
    if (++frames == 1) firstFrameTime = std::chrono::steady_clock::now();
    while (hasUpcoming && upcoming.key == frames && (upcoming.tag == Tag::held || upcoming.tag == Tag::checkpoint)) {
        if (upcoming.tag == Tag::held) {
            heldMask = upcoming.value;
        } else if (currentSummary(contents.header.version).checksum == upcoming.value) {
            // A state back in line after a difference does not undo it: the
            // message names the last match before the first difference.
            if (!differed) lastMatchingFrame = frames;
        } else if (!differed) {
            differed = true;
            firstDifferentFrame = frames;
        }
        advance();
    }
    if (frames > contents.trailer.frames) goAstray();
}

int playedHeld(int button) { return replay::maskHolds(heldMask, button); }

int playedTouchDevice() {
    if (hasUpcoming && upcoming.tag == Tag::touchDevice) {
        touchPanel = upcoming.type == 1;
        advance();
    }
    return touchPanel ? replayTouchDevice : -1;
}

int playedTouchRead(int, unsigned char* buffer, int size) {
    ++touchReads;
    if (upcomingIs(Tag::touch, touchReads)) {
        std::memcpy(pen, upcoming.pen, sizeof pen);
        advance();
    }
    for (int i = 0; i < size && i < 6; ++i) buffer[i] = static_cast<unsigned char>(pen[i / 2] >> (8 * (i % 2)));
    return size < touchSampleSize ? size : touchSampleSize;
}

// The player's own mouse is dropped with the rest of their input.
bool playedPointerMove(int* x, int* y) {
    if (!upcomingIs(Tag::pointer, frames)) return false;
    *x = upcoming.point[0];
    *y = upcoming.point[1];
    advance();
    return true;
}

// The passes before the recording's next input or quit request, and before
// the pass past its end that would send the playback astray.
uint32_t playedPassesAhead(uint32_t most) {
    uint32_t ahead = contents.trailer.passes + 1 > passes ? contents.trailer.passes + 1 - passes : 0;
    if (hasUpcoming && (upcoming.tag == Tag::event || upcoming.tag == Tag::waitedEvent || upcoming.tag == Tag::quit))
        ahead = upcoming.key > passes ? std::min(ahead, upcoming.key - passes) : 0;
    return std::min(ahead, most);
}

uint32_t playedQuietPasses(uint32_t count) {
    dropPlayersInput();
    const uint32_t quiet = playedPassesAhead(count);
    passes += quiet;
    return quiet;
}

}  // namespace

const InputLayer playbackLayer{playedPoll,        playedWait,        playFrame,
                               playedHeld,        playedTouchDevice, playedTouchRead,
                               playedPointerMove, playedPassesAhead, playedQuietPasses};

int finishPlayback(GameEnd end) {
    if (end == GameEnd::quit && !quitAsRecorded && !astray) {
        std::printf("playback of %s stopped by the player at frame %u\n", playedPath, frames);
        return 0;
    }
    const GameSummary summary = currentSummary(contents.header.version);
    if (timed) reportTimedemo(summary);
    if (endsAsRecorded(end, summary)) return 0;
    reportDifference(end, summary);
    return 3;
}
