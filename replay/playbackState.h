// The playback's own state, shared by its two files: playback.cpp hands the
// game the recorded inputs, playbackEnd.cpp says how the game ended.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/file.h"

// The bytes played back; kept from game to game so that a process that
// checks many of them reuses the room.
extern std::vector<unsigned char> playedBytes;

// Everything else a playback keeps, set afresh by each one.
struct Playback {
    replay::Contents contents{};
    size_t cursor = 0;
    replay::Record upcoming{};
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
    std::string said;  // what a checked game's playback said of it, for its checker
};
extern Playback playing;

// Tells the player what went wrong, or keeps it for a checked game's checker.
void tell(const char* format, ...) __attribute__((format(printf, 1, 2)));
