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

// Recording (recording.cpp): the recorder takes every input the game takes
// and writes it down; at each moment the game has taken every input there
// was, it decides whether the memory has room left and whether a copy was
// asked for. Its calls go down, never back: to the closings and copies
// (closing.cpp), to where its bytes go (recordingOut.cpp), and beneath both
// to the memory (kept.cpp).
uint32_t startRecording(uint32_t clockSeed);  // writes the header; the seed
extern const InputLayer recordingLayer;
int finishRecording(GameEnd end);

// The recorder's counters where a closing takes them: a quit record is keyed
// by the pass, a trailer holds both.
struct RecordedCounts {
    uint32_t passes;
    uint32_t frames;
};

// Closings and copies (closing.cpp). Recording into memory from now on,
// with no copy asked for yet:
void openMemoryForCopies(size_t room);
bool copyAsked();
// To every handler waiting: a copy closed as if the player quit now, the
// memory's own closing once it is closed, or nullptr once it is spoilt.
void handCopies(const RecordedCounts& counts);
// The memory closed as a copy would be, for want of room; told once.
void closeMemoryForWantOfRoom(const RecordedCounts& counts);
// The game's end: its closing bytes written wherever the recording goes.
void closeRecording(GameEnd end, const RecordedCounts& counts);

// Where the recorder's bytes go (recordingOut.cpp): a file, memory or both.
bool openRecordingFile(const char* path);  // false, after saying why
void openRecordingMemory(size_t room);
bool recordingMemoryOpen();
void writeRecordingBytes(const unsigned char* bytes, size_t size);
uint32_t recordingCrc();  // of every byte written so far
void closeRecordingMemory(const unsigned char* last, size_t size);
void closeRecordingFile();

// The memory (kept.cpp), which only holds what it is handed: `room` bytes at
// most, a write that does not fit spoiling what follows.
void startKeptBytes(size_t room);
bool appendKeptBytes(const unsigned char* bytes, size_t size);  // false when not kept
bool keptBytesStarted();
bool keptBytesSpoilt();
size_t keptRoomLeft();
const unsigned char* keptBytes();
size_t keptBytesSize();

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
