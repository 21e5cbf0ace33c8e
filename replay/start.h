// Recorded games: what the program's start and the test games' recorder
// start them with.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "replay/kept.h"

// The recorded game the command line names (none, in a build that cannot
// record). Returns -1 when the game may start, otherwise the status to exit
// with (2), after saying why in one line.
int startRecordedGame(const RecordedGameRequest& request);

// The same, one way each.
int recordGame(const char* path);
int playBackGame(const char* path, bool timed);
// Records into memory (replay/kept.h), for copies taken as it goes; `room`
// is for the tests, which fill it.
int keepGameInMemory(size_t room = keptRecordingSize);

// For an end that cannot go through the game's quit (the display lost): a
// game being recorded gets its end record, as if the player had quit there,
// so the file keeps what was played and plays back; a playback just stops.
// Calls no SDL.
void finishRecordingAtOnce();

// The test games' recorder: a recording's seed, in place of the clock's.
// Its scripted player hands the game its inputs at the game's moments
// (setMomentHook, platform/waiting.h), as every test's does.
void fixRecordingSeed(uint32_t seed);
