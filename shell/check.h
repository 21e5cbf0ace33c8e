// A recorded game checked by the rules alone: played back through the same
// screens and frames as the game plays it, with no window, no drawing, no
// sound and no pacing, and neither SDL's video nor its audio started. It
// gives the verdict --timedemo gives, many times faster, and can be linked
// by another program that checks many games in one process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct CheckVerdict {
    int status;           // 0 ended as recorded; 2 not a whole recording; 3 it did not end as recorded
    std::string message;  // why, as --timedemo says it; empty when it ended as recorded
    uint32_t frames;
    double seconds;       // from the first frame to the end
    int32_t score;        // of the mission the game ended in
    int32_t totalScore;
    // The score the game earns: the highest total the best-score file would
    // have taken during the game on a device that had none (the totals at
    // each save of the best, on the results and game-over screens); 0 when
    // the game saved none.
    int32_t bestTotal;
};

// Checks the recorded game in `data`, named `name` in what it says.
CheckVerdict checkRecordedGame(const unsigned char* data, size_t size, const char* name);

// `holdtheline --check FILE`: checks the file and prints one line,
//   check FILE: N frames in S s, F frames per second; score X, total score Y, best total B
// and the problem, if any, as --timedemo does. Returns the status.
int checkRecordedGameFile(const char* path);

// True while a game is being checked: the screens then leave the player's
// files alone.
bool checkingByRules();
