#include "audio/music.h"

#include <SDL_mixer.h>

#include "audio/sounds.h"

void startMusic() { Mix_PlayMusic(musicTrack, -1); }

void stopMusic() { Mix_HaltMusic(); }

void pauseMusic() { Mix_PauseMusic(); }

void resumeMusic() { Mix_ResumeMusic(); }
