// Checking a game sent to the board: by the game's rules alone, in a child
// process of its own under limits of processor time, memory and wall-clock
// time, so that no recording can take a worker down or hang it.
#pragma once

#include <cstdint>
#include <string>

#include "board/store.h"

namespace board {

// The longest game the board checks: an hour of play.
constexpr uint32_t longestGameFrames = 120000;
// A game sent with a start token is live when it was sent no later than
// its own length plus this after the token was issued.
constexpr int64_t liveGraceSeconds = 600;

struct Verdict {
    bool entered;
    int32_t score;  // the best total the check reached
    uint32_t frames;
    std::string reason;  // why it was refused
};

// Checks `recording` in a child process (this program, `check-one`).
Verdict checkInChild(const Bytes& recording);

// `holdtheline-board check-one`: checks the recording on standard input and
// writes its verdict, as JSON, on standard output. The child's side.
int checkOne();

// Whether a game of `frames` frames, sent at `receivedAt`, was played
// after the start token issued at `startIssuedAt`.
bool playedLive(std::optional<int64_t> startIssuedAt, int64_t receivedAt, uint32_t frames);

}  // namespace board
