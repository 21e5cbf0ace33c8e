#include "audio/sound.h"

#include <array>

#include "audio/sounds.h"

int32_t musicLevel = 64;
int32_t effectsLevel = 64;

namespace {

// The chunks in the order the volume is applied to them.
const std::array<Mix_Chunk**, 4> volumeOrder{&shotSound, &explosionSound, &vehicleDestroyedSound, &soldierDeathSound};

void applyLevels() {
    Mix_VolumeMusic(musicLevel);
    for (Mix_Chunk** chunk : volumeOrder)
        if (*chunk) Mix_VolumeChunk(*chunk, effectsLevel);
}

}  // namespace

void playSound(Mix_Chunk* chunk) {
    if (chunk) Mix_PlayChannel(-1, chunk, 0);
}

// Only the music's level is tested against the limits: the effects' level
// starts equal to it and moves with it.
void volumeUp() {
    if (musicLevel >= MIX_MAX_VOLUME) return;
    musicLevel += volumeStep;
    effectsLevel += volumeStep;
    applyLevels();
}

void setStartingVolume(int32_t level) {
    // Kept on the volume buttons' steps, so their presses still meet 0 and 128.
    const int32_t clamped = level < 0 ? 0 : level > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : level;
    musicLevel = effectsLevel = clamped / volumeStep * volumeStep;
    applyLevels();
}

void volumeDown() {
    if (musicLevel <= 0) return;
    musicLevel -= volumeStep;
    effectsLevel -= volumeStep;
    applyLevels();
}
