// The two halves of recorded games, which replay/switch.cpp switches
// between: recording (recording.cpp) and playing back (playback.cpp). Each
// is a layer at the platform's input boundary and keeps its own counters of
// passes, frames and touch reads, the keys its records are filed under.
#pragma once

#include <cstdint>

#include "platform/input.h"
#include "replay/replay.h"

// The game's summary as watchGameState set it up (zeros before).
GameSummary currentSummary();

// Recording: the file opened (false, after saying why, when it cannot be).
bool openRecording(const char* path);
uint32_t startRecording(uint32_t clockSeed);  // writes the header; the seed
extern const InputLayer recordingLayer;
int finishRecording(GameEnd end);

// Playing back: the file read and checked (false, after saying why).
bool openPlayback(const char* path, bool timed);
uint32_t recordedSeed();
bool timedPlayback();
extern const InputLayer playbackLayer;
int finishPlayback(GameEnd end);
