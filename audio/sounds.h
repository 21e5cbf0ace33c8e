// The four sound effects and the music, loaded once at start-up.
#pragma once

#include <SDL_mixer.h>

extern Mix_Chunk* shotSound;
extern Mix_Chunk* vehicleDestroyedSound;
extern Mix_Chunk* soldierDeathSound;
extern Mix_Chunk* explosionSound;

// Empty when the music file cannot be opened: the game then plays without it.
extern Mix_Music* musicTrack;
