// Sound effects and the volume buttons.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>

// The levels the volume buttons last applied, 0 to 128 in steps of 4. They
// start at 64 while the mixer starts at full volume, so the first press
// sets 68 or 60.
extern int32_t musicLevel;
extern int32_t effectsLevel;
constexpr int32_t volumeStep = 4;

// Plays the chunk once on the first free channel; with all eight busy it is
// not heard.
void playSound(Mix_Chunk* chunk);

void volumeUp();

// A desktop player's chosen start: music and sounds at `level` (0 to 128,
// on the buttons' steps of 4) from the start, instead of full volume until
// the first press.
void setStartingVolume(int32_t level);
void volumeDown();
