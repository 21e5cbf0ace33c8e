// soundgen: synthesises the game's sounds.
//   soundgen SOUNDDIR [MUSICWAV]
// writes the four effects as SOUNDDIR/<name>.wav and, when MUSICWAV is
// given, the music loop as a WAV file for the Ogg Vorbis encoder.
#include <cstdio>
#include <string>

#include "sounds.h"

namespace {

struct Effect {
    const char* name;
    snd::Wave (*make)();
};

const Effect kEffects[] = {
    {"shotSound", snd::makeShotSound},
    {"vehicleDestroyedSound", snd::makeVehicleDestroyedSound},
    {"soldierDeathSound", snd::makeSoldierDeathSound},
    {"explosionSound", snd::makeExplosionSound},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SOUNDDIR [MUSICWAV]\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (const Effect& e : kEffects)
        if (!snd::writeWav(e.make(), std::string(argv[1]) + "/" + e.name + ".wav")) ++failures;
    if (argc > 2 && !snd::writeWav(snd::makeMusic(), argv[2])) ++failures;
    return failures == 0 ? 0 : 1;
}
