#include "sounds.h"

namespace snd {

static Wave silence(int rate, int bits, double seconds) {
    Wave w;
    w.rate = rate;
    w.bits = bits;
    w.samples.assign(static_cast<size_t>(sampleCount(seconds, rate)), 0.0);
    return w;
}

Wave makeShotSound() { return silence(8000, 16, 0.26); }
Wave makeVehicleDestroyedSound() { return silence(11025, 8, 1.08); }
Wave makeSoldierDeathSound() { return silence(22050, 16, 0.81); }
Wave makeExplosionSound() { return silence(8000, 16, 2.18); }

}  // namespace snd
