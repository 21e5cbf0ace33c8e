// Playing a recorded game back: the game is handed the recorded inputs in
// the passes, frames and touch reads they were taken in; the player's own
// keys and buttons do nothing but quit. The state's checkpoints and the end
// are compared with the recording's.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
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
#include "replay/start.h"

namespace {

using replay::Record;
using replay::Tag;

// The bytes played back; kept from game to game so that a process that
// checks many of them reuses the room.
std::vector<unsigned char> recording;

// Everything else a playback keeps, set afresh by each one.
struct Playback {
    replay::Contents contents{};
    size_t cursor = 0;
    Record upcoming{};
    bool hasUpcoming = false;
    bool timed = false;
    bool checking = false;  // the rules alone: no machine beneath, no display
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
};
Playback p{};

// The replay's stand-in touch device; never a real descriptor.
constexpr int replayTouchDevice = 0x7ffffffe;
// Longest a watched screen waits, whatever the recording says.
constexpr Uint32 longestWatchedWait = 5000;

void advance() { p.hasUpcoming = replay::readRecord(recording.data(), recording.size(), p.cursor, p.upcoming); }

bool upcomingIs(Tag tag, uint32_t key) { return p.hasUpcoming && p.upcoming.tag == tag && p.upcoming.key == key; }

// What a checked game says is kept for its checker; a played one tells the player.
std::string checkMessage;

void tell(const char* format, ...) {
    std::va_list arguments, again;
    va_start(arguments, format);
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    if (p.checking)
        checkMessage = text;
    else
        reportProblem("%s", text.c_str());
}

// A quit request goes the way the player's would: through the desktop's
// input, to the game's quit handler, which ends the program. A checked game
// has neither: the playback's end unwinds the game to its checker.
void requestQuit() {
    if (p.checking) throw PlaybackStopped{};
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
    if (p.checking) return;
    SDL_Event event;
    while (pollMachineEvent(&event)) {
    }
}

void goAstray() {
    p.astray = true;
    requestQuit();
}

void quitIfRecordedHere() {
    if (!upcomingIs(Tag::quit, p.passes)) return;
    p.quitAsRecorded = true;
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

const char* readRecordingFile(const char* path, std::vector<unsigned char>& recording) {
    const int file = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::strerror(errno);
    struct stat status{};
    const char* problem = ::fstat(file, &status) != 0 ? std::strerror(errno) : nullptr;
    if (!problem && S_ISDIR(status.st_mode)) problem = std::strerror(EISDIR);
    if (!problem && !S_ISREG(status.st_mode)) problem = "it is not a file but a device, a pipe or a socket";
    unsigned char block[4096];
    for (ssize_t got; !problem && (got = ::read(file, block, sizeof block)) != 0;) {
        if (got < 0 && errno != EINTR) problem = std::strerror(errno);
        if (got > 0) recording.insert(recording.end(), block, block + got);
    }
    ::close(file);
    return problem;
}

namespace {

bool endsAsRecorded(GameEnd end, const GameSummary& summary) {
    const replay::Trailer& t = p.contents.trailer;
    return !p.astray && !p.differed && !p.hasUpcoming && p.cursor == p.contents.trailerStart &&
           (end == GameEnd::quit) == p.quitAsRecorded && p.frames == t.frames && p.passes == t.passes &&
           summary.totalScore == t.totalScore && summary.score == t.score && summary.checksum == t.checksum;
}

void reportTimedemo(const GameSummary& summary) {
    const PlaybackFigures figures = playbackFigures();
    std::printf("timedemo %s: %u frames in %.3f s, %.0f frames per second; score %d, total score %d\n", p.playedPath,
                figures.frames, figures.seconds, figures.perSecond(), summary.score, summary.totalScore);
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
    const replay::Trailer& t = p.contents.trailer;
    std::string said;
    addDifference(said, "frame", p.frames, t.frames);
    addDifference(said, "score", summary.score, t.score);
    addDifference(said, "total score", summary.totalScore, t.totalScore);
    addDifference(said, "input pass", p.passes, t.passes);
    addDifference(said, "state checksum", summary.checksum, t.checksum, true);
    if (p.astray)
        addDifference(said, "it went on past the recording's inputs");
    else if ((end == GameEnd::quit) != p.quitAsRecorded)
        addDifference(said, p.quitAsRecorded ? "it ended by its rules where the recording was quit"
                                           : "it was quit where the recording ended by its rules");
    if (p.hasUpcoming || p.cursor != p.contents.trailerStart)
        addDifference(said, "some of the recording's inputs were never taken");
    return said;
}

void reportDifference(GameEnd end, const GameSummary& summary) {
    if (p.differed)
        tell("%s: the game played back differs from the recording from frame %u on (it last matched at "
                      "frame %u); recorded by version %s, this is %s",
                      p.playedPath, p.firstDifferentFrame, p.lastMatchingFrame, p.contents.header.gameVersion, gameVersion);
    else
        tell("%s: the game played back differs from the recording at its end, after frame %u where it last "
                      "matched: %s",
                      p.playedPath, p.lastMatchingFrame, endDifferences(end, summary).c_str());
}

}  // namespace

namespace {

bool takeRecording(const char* name) {
    p.contents = replay::checkRecording(recording.data(), recording.size());
    if (p.contents.problem != replay::Problem::none) {
        tell("%s %s", name, replay::describe(p.contents.problem));
        return false;
    }
    p.cursor = p.contents.header.recordsStart;
    advance();
    return true;
}

}  // namespace

bool openPlayback(const char* path, bool timedemo) {
    p = Playback{};
    p.playedPath = path;
    p.timed = timedemo;
    recording.clear();
    if (const char* problem = readRecordingFile(path, recording)) {
        tell("cannot read the recorded game %s: %s", path, problem);
        return false;
    }
    return takeRecording(path);
}

bool openCheckedPlayback(const unsigned char* data, size_t size, const char* name) {
    p = Playback{};
    p.playedPath = name;
    p.timed = true;
    p.checking = true;
    checkMessage.clear();
    recording.assign(data, data + size);
    return takeRecording(name);
}

const std::string& checkedPlaybackMessage() { return checkMessage; }

PlaybackFigures playbackFigures() {
    const double seconds =
        p.frames == 0 ? 0.0
                      : std::chrono::duration<double>(std::chrono::steady_clock::now() - p.firstFrameTime).count();
    return {p.frames, seconds};
}

uint32_t recordedSeed() { return p.contents.header.seed; }

bool timedPlayback() { return p.timed; }

namespace {

int playedPoll(SDL_Event* event) {
    dropPlayersInput();
    if (upcomingIs(Tag::event, p.passes)) {
        if (event) *event = consoleButtonEvent(p.upcoming.type == 1, p.upcoming.button);
        advance();
        return 1;
    }
    quitIfRecordedHere();
    ++p.passes;
    if (p.passes > p.contents.trailer.passes + 1) goAstray();
    return 0;
}

int playedWait(SDL_Event* event) {
    dropPlayersInput();
    quitIfRecordedHere();
    if (!upcomingIs(Tag::waitedEvent, p.passes)) goAstray();
    const Record record = p.upcoming;
    advance();
    if (!p.timed) waitAsRecorded(record.value);
    if (event) *event = consoleButtonEvent(record.type == 1, record.button);
    return 1;
}

void playFrame() {
    // Timed from the first frame: the start-up's loading is not the engine's.
    if (++p.frames == 1) p.firstFrameTime = std::chrono::steady_clock::now();
    while (p.hasUpcoming && p.upcoming.key == p.frames && (p.upcoming.tag == Tag::held || p.upcoming.tag == Tag::checkpoint)) {
        if (p.upcoming.tag == Tag::held) {
            p.heldMask = p.upcoming.value;
        } else if (currentSummary(p.contents.header.version).checksum == p.upcoming.value) {
            // A state back in line after a difference does not undo it: the
            // message names the last match before the first difference.
            if (!p.differed) p.lastMatchingFrame = p.frames;
        } else if (!p.differed) {
            p.differed = true;
            p.firstDifferentFrame = p.frames;
        }
        advance();
    }
    if (p.frames > p.contents.trailer.frames) goAstray();
}

int playedHeld(int button) { return replay::maskHolds(p.heldMask, button); }

int playedTouchDevice() {
    if (p.hasUpcoming && p.upcoming.tag == Tag::touchDevice) {
        p.touchPanel = p.upcoming.type == 1;
        advance();
    }
    return p.touchPanel ? replayTouchDevice : -1;
}

int playedTouchRead(int, unsigned char* buffer, int size) {
    ++p.touchReads;
    if (upcomingIs(Tag::touch, p.touchReads)) {
        std::memcpy(p.pen, p.upcoming.pen, sizeof p.pen);
        advance();
    }
    for (int i = 0; i < size && i < 6; ++i) buffer[i] = static_cast<unsigned char>(p.pen[i / 2] >> (8 * (i % 2)));
    return size < touchSampleSize ? size : touchSampleSize;
}

// The player's own mouse is dropped with the rest of their input.
bool playedPointerMove(int* x, int* y) {
    if (!upcomingIs(Tag::pointer, p.frames)) return false;
    *x = p.upcoming.point[0];
    *y = p.upcoming.point[1];
    advance();
    return true;
}

// The passes before the recording's next input or quit request, and before
// the pass past its end that would send the playback astray.
uint32_t playedPassesAhead(uint32_t most) {
    uint32_t ahead = p.contents.trailer.passes + 1 > p.passes ? p.contents.trailer.passes + 1 - p.passes : 0;
    if (p.hasUpcoming && (p.upcoming.tag == Tag::event || p.upcoming.tag == Tag::waitedEvent || p.upcoming.tag == Tag::quit))
        ahead = p.upcoming.key > p.passes ? std::min(ahead, p.upcoming.key - p.passes) : 0;
    return std::min(ahead, most);
}

uint32_t playedQuietPasses(uint32_t count) {
    dropPlayersInput();
    const uint32_t quiet = playedPassesAhead(count);
    p.passes += quiet;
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

int finishPlayback(GameEnd end) {
    if (end == GameEnd::quit && !p.quitAsRecorded && !p.astray) {
        std::printf("playback of %s stopped by the player at frame %u\n", p.playedPath, p.frames);
        return 0;
    }
    const GameSummary summary = currentSummary(p.contents.header.version);
    if (p.timed && !p.checking) reportTimedemo(summary);
    if (endsAsRecorded(end, summary)) return 0;
    reportDifference(end, summary);
    return 3;
}
