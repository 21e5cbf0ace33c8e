#include "audio/music.h"

#include <SDL_mixer.h>

#include "audio/sounds.h"

// The browser's mixer cannot be asked to play no music at all, as it may
// be while the page still fetches it.
void startMusic() {
    if (musicTrack) Mix_PlayMusic(musicTrack, -1);
}

void stopMusic() { Mix_HaltMusic(); }

void pauseMusic() { Mix_PauseMusic(); }

void resumeMusic() { Mix_ResumeMusic(); }
