// Recorded games: every input the game acts on, written as it is taken and
// played back in its place. The desktop's --record, --play and --timedemo
// use it; the handheld plays as it always has and records nothing.
#pragma once

#include <cstdint>

// What a recording's end holds about the game, and what playback compares.
struct GameSummary {
    int32_t totalScore;
    int32_t score;
    uint32_t checksum;  // of the game's whole state
};

// Set at start-up by the game: how to take its summary, as the given
// version of the recording format takes it.
void watchGameState(GameSummary (*summarise)(uint16_t formatVersion));

// The seed the game's random draws start from: the recording's own when one
// is played back, otherwise `clockSeed`, which a recording then keeps.
uint32_t chooseGameSeed(uint32_t clockSeed);

// True while a recorded game is played back: it is not the player's own
// game, so their best score is left alone.
bool playingBack();

// True while a recording is played as fast as it goes (no frame pacing).
bool replayIsTimed();

// Thrown where a checked game's playback ends it (a recorded quit, or a
// game gone past its recording): a game checked by the rules alone has no
// quit handler to end through, so the end unwinds to its checker.
struct PlaybackStopped {};

// How the game ended: through the menu's exit, or a quit request (closing the
// window, Ctrl-C).
enum class GameEnd { menuExit, quit };

// Ends the recording or the playback and returns the status to exit with:
// 0; 2 when the recording has no end to check; 3 when the game played back
// did not end as recorded.
int finishReplay(GameEnd end);
