// The two halves of recorded games, which platform/desktop_replay.cpp
// switches between: recording (desktop_recording.cpp) and playing back
// (desktop_playback.cpp). Each keeps its own counters of passes, frames and
// touch reads, the keys its records are filed under.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "replay/replay.h"
#include "replay/start.h"

// The game's summary as watchGameState set it up (zeros before).
GameSummary currentSummary();

// Recording: the file opened (false, after saying why, when it cannot be).
bool openRecording(const char* path);
uint32_t startRecording(uint32_t clockSeed);  // writes the header; the seed
int recordedPoll(SDL_Event* event);
int recordedWait(SDL_Event* event);
void recordFrame();
int recordedHeld(int button);
int recordedTouchDevice();
int recordedTouchRead(int device, unsigned char* buffer, int size);
bool recordedPointerMove(int* x, int* y);
int finishRecording(GameEnd end);

// Playing back: the file read and checked (false, after saying why).
bool openPlayback(const char* path, bool timed);
uint32_t recordedSeed();
bool timedPlayback();
int playedPoll(SDL_Event* event);
int playedWait(SDL_Event* event);
void playFrame();
int playedHeld(int button);
int playedTouchDevice();
int playedTouchRead(unsigned char* buffer, int size);
bool playedPointerMove(int* x, int* y);
int finishPlayback(GameEnd end);
