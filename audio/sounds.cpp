/*
 * Null until loadAssets fills them; playSound and startMusic skip null pointers.
 */
#include "audio/sounds.h"

Mix_Chunk* shotSound = nullptr;
Mix_Chunk* vehicleDestroyedSound = nullptr;
Mix_Chunk* soldierDeathSound = nullptr;
Mix_Chunk* explosionSound = nullptr;
Mix_Music* musicTrack = nullptr;
