// The four sound effects: their formats, lengths and finishing touches. The
// sounds themselves are synthesised in the sfx_*.cpp files.
#include "sounds.h"
#include "synth.h"
#include "synth_effects.h"

namespace snd {
namespace {

// Loud but never at full scale, so nothing clips after rounding.
constexpr double kEffectPeak = 0.89;

using Renderer = std::vector<double> (*)(int rate, int count);

Wave makeEffect(int rate, int bits, double seconds, double fadeSeconds, Renderer render) {
    Wave w;
    w.rate = rate;
    w.bits = bits;
    w.channels = 1;
    w.samples = render(rate, sampleCount(seconds, rate));
    // The fade comes before normalising so the peak is measured on what plays.
    fadeOutTail(w.samples, rate, fadeSeconds);
    normalise(w, kEffectPeak);
    return w;
}

}  // namespace

Wave makeShotSound() { return makeEffect(8000, 16, 0.26, 0.04, renderShot); }

Wave makeVehicleDestroyedSound() {
    return makeEffect(11025, 8, 1.08, 0.12, renderVehicleDestroyed);
}

Wave makeSoldierDeathSound() { return makeEffect(22050, 16, 0.81, 0.08, renderSoldierDeath); }

Wave makeExplosionSound() { return makeEffect(8000, 16, 2.18, 0.3, renderExplosion); }

}  // namespace snd
