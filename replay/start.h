// Recorded games: what the program's start and the test games' recorder
// start them with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/system.h"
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

// A recorded game checked by the rules alone (shell/check.h): its bytes are
// played back with no machine beneath, as fast as they go. False, with the
// reason in checkedPlaybackMessage(), when they are not a whole recording.
bool startCheckedPlayback(const unsigned char* data, size_t size, const char* name);
// The whole file at `path`, opened without waiting: a FIFO or a device
// named in place of a recording is refused at once. Null when it was read,
// otherwise why not.
const char* readRecordingFile(const char* path, std::vector<unsigned char>& bytes);
// What the checked playback said of the game (empty when it ended as recorded).
const std::string& checkedPlaybackMessage();
// How far and how fast the playback went, from its first frame on.
struct PlaybackFigures {
    uint32_t frames;
    double seconds;
    double perSecond() const { return seconds > 0 ? frames / seconds : 0.0; }
};
PlaybackFigures playbackFigures();

// The test games' recorder: a recording's seed, in place of the clock's.
// Its scripted player hands the game its inputs at the game's moments
// (setMomentHook, platform/waiting.h), as every test's does.
void fixRecordingSeed(uint32_t seed);
