// The two halves of recorded games, which replay/switch.cpp switches
// between: recording (recording.cpp) and playing back (playback.cpp). Each
// is a layer at the platform's input boundary and keeps its own counters of
// passes, frames and touch reads, the keys its records are filed under.
#pragma once

#include <cstdint>

#include "platform/inputLayer.h"
#include "replay/file.h"
#include "replay/kept.h"
#include "replay/replay.h"

// The game's summary as watchGameState set it up (zeros before), as the
// recording format `formatVersion` takes it.
GameSummary currentSummary(uint16_t formatVersion);

// Recording: the file opened (false, after saying why, when it cannot be).
bool openRecording(const char* path);
uint32_t startRecording(uint32_t clockSeed);  // writes the header; the seed
extern const InputLayer recordingLayer;
int finishRecording(GameEnd end);

// Recording into memory (kept.cpp): the recorder's bytes go there while it
// keeps them; kept.cpp is told each time the game has taken every input
// there was, and when the recording was closed.
void startKeepingInMemory(size_t room);
bool keepInMemory(const unsigned char* bytes, size_t size);  // false when not kept
void atWholePass();
void keptRecordingClosed(const RecordingCopy& end);
// The recorder's part: the bytes that would close the recording if the
// player quit now, written to `out` (closingBytesSize), without closing it;
// or the recording in memory closed that way (a file beside it goes on).
constexpr size_t closingBytesSize = 2 * replay::longestRecord;
RecordingCopy closingAsIfQuitNow(unsigned char* out);
void closeRecordingAsIfQuitNow();

// Playing back: the file read and checked (false, after saying why).
bool openPlayback(const char* path, bool timed);
// Checking by the rules alone (replay/start.h): the bytes are played back
// with no machine input beneath and nothing said, the end unwinding the game.
bool openCheckedPlayback(const unsigned char* data, size_t size, const char* name);
uint32_t recordedSeed();
bool timedPlayback();
extern const InputLayer playbackLayer;
extern const InputLayer checkedPlaybackLayer;  // the same, with no machine beneath
int finishPlayback(GameEnd end);
