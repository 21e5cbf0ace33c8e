// The browser's mixer plays each effect at the volume of the channel it plays
// on and keeps none per sound: its own Mix_VolumeChunk only throws, which
// ended the page at the first press of a volume key. The game always gives
// every effect the same level, so here a sound's level is every channel's.
// Defined in the program, it stands in for the browser library's.
#include <SDL_mixer.h>

namespace {

int effectsVolume = MIX_MAX_VOLUME;

}  // namespace

extern "C" int Mix_VolumeChunk(Mix_Chunk*, int volume) {
    const int previous = effectsVolume;
    if (volume >= 0) {
        effectsVolume = volume > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : volume;
        Mix_Volume(-1, effectsVolume);
    }
    return previous;
}
