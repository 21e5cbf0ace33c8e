// Recorded games: this layer stands between the desktop's input and the game.
// Recording, it writes every input the game takes, with the pass, frame or
// touch read it was taken in; playing back, it hands the game the recorded
// inputs in their place and lets only a quit request of the player through.
// Off, it passes everything straight on.
#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/desktop_input.h"
#include "platform/desktop_replay.h"
#include "platform/desktop_replayFile.h"
#include "platform/platform.h"
#include "platform/replay.h"

#ifndef HTL_VERSION
#define HTL_VERSION "unknown"
#endif

namespace {

using replay::Record;
using replay::Tag;

enum class Mode { off, record, play };
Mode mode = Mode::off;

// The counters records are keyed by: the passes that found the event queue
// empty, the mission frames (one buttons update each) and the touch reads.
uint32_t passes = 0;
uint32_t frames = 0;
uint32_t touchReads = 0;
uint32_t heldMask = 0;  // the console buttons the game sees held this frame
uint16_t pen[3] = {};   // the last touch sample: pressure, x, y
int touchKind = 0;      // 0 no panel, 1 screen pixels, 2 a raw panel
GameSummary (*summarise)() = nullptr;

// Recording.
FILE* output = nullptr;
uint32_t outputCrc = 0;
void (*inputScript)(ScriptMoment) = nullptr;
bool seedFixed = false;
uint32_t fixedSeed = 0;

// Playing back.
std::vector<unsigned char> recording;
replay::Contents contents{};
size_t cursor = 0;
Record upcoming{};
bool hasUpcoming = false;
bool timed = false;
bool astray = false;         // the game asked for what the recording does not hold
bool quitAsRecorded = false;  // the recording's own quit request was made
bool differed = false;
uint32_t firstDifferentFrame = 0;
uint32_t lastMatchingFrame = 0;
std::chrono::steady_clock::time_point firstFrameTime{};
const char* playedPath = "";

// The buttons a recorded mask can hold: the console's are numbered below 32.
constexpr int maskButtons = replay::buttonLimit;
// The replay's stand-in touch device; never a real descriptor.
constexpr int replayTouchDevice = 0x7ffffffe;
// Longest a watched screen waits, whatever the recording says.
constexpr Uint32 longestWatchedWait = 5000;

void write(const unsigned char* bytes, size_t size) {
    if (!output) return;
    std::fwrite(bytes, 1, size, output);
    outputCrc = replay::crc32(outputCrc, bytes, size);
    // A game that ends by a crash or a kill keeps what was played.
    std::fflush(output);
}

void writeRecord(const Record& record) {
    unsigned char bytes[replay::longestRecord];
    write(bytes, replay::encodeRecord(record, bytes));
}

void writeEvent(Tag tag, const SDL_Event& event, uint32_t waited) {
    if (event.type != SDL_JOYBUTTONDOWN && event.type != SDL_JOYBUTTONUP) return;
    if (event.jbutton.button >= maskButtons) return;
    Record record{};
    record.tag = tag;
    record.key = passes;
    record.type = event.type == SDL_JOYBUTTONDOWN ? 1 : 0;
    record.button = event.jbutton.button;
    record.value = waited;
    writeRecord(record);
}

bool isButtonEvent(const SDL_Event& event) {
    return (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) && event.jbutton.button < maskButtons;
}

void advance() {
    hasUpcoming = replay::readRecord(recording.data(), recording.size(), cursor, upcoming);
}

bool upcomingIs(Tag tag, uint32_t key) { return hasUpcoming && upcoming.tag == tag && upcoming.key == key; }

SDL_Event buttonEvent(const Record& record) {
    SDL_Event event{};
    event.type = record.type ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.type = event.type;
    event.jbutton.which = 0;
    event.jbutton.button = record.button;
    event.jbutton.state = record.type ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

// A quit request goes the way the player's would: through the desktop's
// input, to the game's quit handler, which ends the program.
void requestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_Event event;
    while (pollDesktopEvent(&event))
        if (event.type == SDL_QUIT) break;
    // Only a game with no quit handler gets here (not the real one).
    std::exit(finishReplay(GameEnd::quit));
}

// The player's own keys and buttons are not the game's during playback;
// only a quit request of theirs acts (inside the desktop's input).
void dropPlayersInput() {
    SDL_Event event;
    while (pollDesktopEvent(&event)) {
    }
}

void goAstray() {
    astray = true;
    requestQuit();
}

int recordedPoll(SDL_Event* event) {
    SDL_Event taken;
    const int got = pollDesktopEvent(&taken);
    if (got) {
        writeEvent(Tag::event, taken, 0);
        if (event) *event = taken;
        return got;
    }
    ++passes;
    if (inputScript) inputScript(ScriptMoment::pass);
    return 0;
}

int playedPoll(SDL_Event* event) {
    dropPlayersInput();
    if (upcomingIs(Tag::event, passes)) {
        if (event) *event = buttonEvent(upcoming);
        advance();
        return 1;
    }
    if (upcomingIs(Tag::quit, passes)) {
        quitAsRecorded = true;
        advance();
        requestQuit();
    }
    ++passes;
    if (passes > contents.trailer.passes + 1) goAstray();
    return 0;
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

int recordedWait(SDL_Event* event) {
    const Uint32 start = SDL_GetTicks();
    SDL_Event taken;
    // Only button events reach the waiting screens' callers, which drop
    // everything else.
    for (;;) {
        if (pollDesktopEvent(&taken)) {
            if (isButtonEvent(taken)) break;
            continue;
        }
        if (inputScript) {
            inputScript(ScriptMoment::waiting);
            continue;
        }
        lookForGamepad();
        SDL_Delay(2);
    }
    writeEvent(Tag::waitedEvent, taken, SDL_GetTicks() - start);
    if (event) *event = taken;
    return 1;
}

int playedWait(SDL_Event* event) {
    dropPlayersInput();
    if (upcomingIs(Tag::quit, passes)) {
        quitAsRecorded = true;
        advance();
        requestQuit();
    }
    if (!upcomingIs(Tag::waitedEvent, passes)) goAstray();
    const Record record = upcoming;
    advance();
    if (!timed) waitAsRecorded(record.value);
    if (event) *event = buttonEvent(record);
    return 1;
}

uint32_t desktopHeldMask() {
    uint32_t mask = 0;
    for (int button = 0; button < maskButtons; ++button)
        if (desktopButtonHeld(button)) mask |= 1u << button;
    return mask;
}

uint32_t stateChecksum() { return summarise ? summarise().checksum : 0; }

void recordFrame() {
    ++frames;
    if (frames % replay::checkpointInterval == 0) {
        Record checkpoint{};
        checkpoint.tag = Tag::checkpoint;
        checkpoint.key = frames;
        checkpoint.value = stateChecksum();
        writeRecord(checkpoint);
    }
    const uint32_t mask = desktopHeldMask();
    if (mask != heldMask) {
        Record held{};
        held.tag = Tag::held;
        held.key = frames;
        held.value = mask;
        writeRecord(held);
        heldMask = mask;
    }
    if (inputScript) inputScript(ScriptMoment::frame);
}

void playFrame() {
    // Timed from the first frame: the start-up's loading is not the engine's.
    if (++frames == 1) firstFrameTime = std::chrono::steady_clock::now();
    while (hasUpcoming && upcoming.key == frames && (upcoming.tag == Tag::held || upcoming.tag == Tag::checkpoint)) {
        if (upcoming.tag == Tag::held) heldMask = upcoming.value;
        else if (stateChecksum() == upcoming.value) lastMatchingFrame = frames;
        else if (!differed) {
            differed = true;
            firstDifferentFrame = frames;
        }
        advance();
    }
    if (frames > contents.trailer.frames) goAstray();
}

uint16_t sampleField(const unsigned char* buffer, int offset) {
    return static_cast<uint16_t>(buffer[offset] | buffer[offset + 1] << 8);
}

void recordTouch(const unsigned char* buffer, int size) {
    ++touchReads;
    if (size < 6) return;
    const uint16_t sample[3] = {sampleField(buffer, 0), sampleField(buffer, 2), sampleField(buffer, 4)};
    if (std::memcmp(sample, pen, sizeof pen) == 0) return;
    std::memcpy(pen, sample, sizeof pen);
    Record touch{};
    touch.tag = Tag::touch;
    touch.key = touchReads;
    std::memcpy(touch.pen, pen, sizeof pen);
    writeRecord(touch);
}

int playTouch(unsigned char* buffer, int size) {
    ++touchReads;
    if (upcomingIs(Tag::touch, touchReads)) {
        std::memcpy(pen, upcoming.pen, sizeof pen);
        advance();
    }
    for (int i = 0; i < size && i < 6; ++i) buffer[i] = static_cast<unsigned char>(pen[i / 2] >> (8 * (i % 2)));
    return size < touchSampleSize ? size : touchSampleSize;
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

void reportDifference(const GameSummary& summary) {
    const replay::Trailer& t = contents.trailer;
    if (differed)
        reportProblem("%s: the game played back differs from the recording from frame %u on (it last matched at "
                      "frame %u); recorded by version %s, this is %s",
                      playedPath, firstDifferentFrame, lastMatchingFrame, contents.header.gameVersion, HTL_VERSION);
    else
        reportProblem("%s: the game played back differs from the recording after frame %u, where it last matched: "
                      "it ended at frame %u with score %d and total score %d, recorded frame %u with %d and %d",
                      playedPath, lastMatchingFrame, frames, summary.score, summary.totalScore, t.frames, t.score,
                      t.totalScore);
}

int finishRecording(GameEnd end) {
    if (end == GameEnd::quit) {
        Record quit{};
        quit.tag = Tag::quit;
        quit.key = passes;
        writeRecord(quit);
    }
    const GameSummary summary = summarise ? summarise() : GameSummary{};
    unsigned char bytes[replay::longestRecord];
    const replay::Trailer trailer{summary.totalScore, summary.score, frames, passes, summary.checksum};
    write(bytes, replay::encodeTrailer(trailer, outputCrc, bytes));
    std::fclose(output);
    output = nullptr;
    mode = Mode::off;
    return 0;
}

int finishPlayback(GameEnd end) {
    mode = Mode::off;
    if (end == GameEnd::quit && !quitAsRecorded && !astray) {
        std::printf("playback of %s stopped by the player at frame %u\n", playedPath, frames);
        return 0;
    }
    const GameSummary summary = summarise ? summarise() : GameSummary{};
    if (timed) reportTimedemo(summary);
    if (endsAsRecorded(end, summary)) return 0;
    reportDifference(summary);
    return 3;
}

}  // namespace

int recordGame(const char* path) {
    output = std::fopen(path, "wb");
    if (!output) {
        reportProblem("cannot record to %s: %s", path, std::strerror(errno));
        return 2;
    }
    mode = Mode::record;
    return -1;
}

int playBackGame(const char* path, bool timedemo) {
    playedPath = path;
    recording.clear();
    if (!readWholeFile(path)) {
        reportProblem("cannot read the recorded game %s: %s", path, std::strerror(errno));
        return 2;
    }
    contents = replay::checkRecording(recording.data(), recording.size());
    if (contents.problem != replay::Problem::none) {
        reportProblem("%s %s", path, replay::describe(contents.problem));
        return 2;
    }
    cursor = contents.header.recordsStart;
    advance();
    mode = Mode::play;
    timed = timedemo;
    return -1;
}

void setInputScript(void (*script)(ScriptMoment)) { inputScript = script; }

void fixRecordingSeed(uint32_t seed) {
    seedFixed = true;
    fixedSeed = seed;
}

void watchGameState(GameSummary (*summary)()) { summarise = summary; }

uint32_t chooseGameSeed(uint32_t clockSeed) {
    if (mode == Mode::play) return contents.header.seed;
    if (mode != Mode::record) return clockSeed;
    const uint32_t seed = seedFixed ? fixedSeed : clockSeed;
    unsigned char header[64];
    write(header, replay::encodeHeader(header, HTL_VERSION, seed));
    return seed;
}

bool playingBack() { return mode == Mode::play; }

bool replayIsTimed() { return mode == Mode::play && timed; }

int finishReplay(GameEnd end) {
    if (mode == Mode::record) return finishRecording(end);
    if (mode == Mode::play) return finishPlayback(end);
    return 0;
}

int pollEvent(SDL_Event* event) {
    if (mode == Mode::record) return recordedPoll(event);
    if (mode == Mode::play) return playedPoll(event);
    return pollDesktopEvent(event);
}

int waitEvent(SDL_Event* event) {
    if (mode == Mode::record) return recordedWait(event);
    if (mode == Mode::play) return playedWait(event);
    // The desktop's own: a short sleep between polls keeps one path for
    // every event and lets a gamepad plugged in late be taken up.
    while (!pollDesktopEvent(event)) {
        lookForGamepad();
        SDL_Delay(2);
    }
    return 1;
}

void updateButtons() {
    updateDesktopButtons();
    if (mode == Mode::record) recordFrame();
    if (mode == Mode::play) playFrame();
}

int buttonHeld(SDL_Joystick*, int button) {
    if (mode == Mode::off) return desktopButtonHeld(button);
    return button >= 0 && button < maskButtons && (heldMask >> button & 1u) ? 1 : 0;
}

int openTouchDevice() {
    if (mode == Mode::play) {
        if (hasUpcoming && upcoming.tag == Tag::touchDevice) {
            touchKind = upcoming.type;
            advance();
        }
        return touchKind == 0 ? -1 : replayTouchDevice;
    }
    const int device = openDesktopTouchDevice();
    if (mode == Mode::record) {
        touchKind = device < 0 ? 0 : desktopTouchGivesPixels(device) ? 1 : 2;
        Record opened{};
        opened.tag = Tag::touchDevice;
        opened.type = static_cast<unsigned char>(touchKind);
        writeRecord(opened);
    }
    return device;
}

int readTouchDevice(int device, unsigned char* buffer, int size) {
    if (mode == Mode::play) return playTouch(buffer, size);
    const int got = readDesktopTouchDevice(device, buffer, size);
    if (mode == Mode::record) recordTouch(buffer, size);
    return got;
}

bool touchDeviceGivesPixels(int device) {
    if (mode == Mode::play) return touchKind == 1;
    return desktopTouchGivesPixels(device);
}
