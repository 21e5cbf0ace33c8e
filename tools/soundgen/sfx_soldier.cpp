// A soldier's dying cry, "aaargh-uhh": a glottal pulse train shaped by the
// formants of an open "ah" that slides towards a slack "uh", its pitch
// falling from about 230 Hz to 120 Hz, rough in the middle and breathier
// as the voice gives out.
#include <cmath>

#include "synth.h"
#include "synth_effects.h"

namespace snd {
namespace {

constexpr double kLength = 0.81;

// 0 at the start of the cry, 1 at its end.
double progress(double t) { return std::fmin(1.0, t / kLength); }

// Pitch: a short upward jolt of pain, then a long sag as the breath runs out.
double pitchHz(double t) {
    const double jolt = 12.0 * std::sin(kPi * std::fmin(1.0, t / 0.09));
    const double sag = 228.0 - 108.0 * std::pow(progress(t), 1.3);
    const double jitter = 1.0 + 0.018 * smoothNoise(t, 45.0, 0x1177u);
    return (sag + jolt) * jitter;
}

// Loud almost at once, holds while the cry is forced out, then fades.
double loudness(double t) {
    const double onset = 0.55 + 0.45 * attackCurve(t, 0.05);
    const double fade = t < 0.3 ? 1.0 : std::exp(-(t - 0.3) / 0.2);
    return attackCurve(t, 0.002) * onset * fade;
}

// "Roughness": the growl of a strained throat, strongest mid-cry.
double roughness(double t) { return 0.45 * std::sin(kPi * std::fmin(1.0, t / 0.6)); }

// How much of the sound is breath rather than voice.
double breathiness(double t) { return 0.12 + 0.5 * progress(t) * progress(t); }

// Formants of the vocal tract: "ah" (open jaw) sliding to "uh" (slack).
struct Formant {
    double ahHz, uhHz, bandwidth;
};
const Formant kFormants[] = {
    {760.0, 560.0, 90.0},    {1250.0, 1050.0, 110.0}, {2550.0, 2400.0, 160.0},
    {3400.0, 3300.0, 220.0}, {4300.0, 4200.0, 300.0},
};
constexpr int kFormantCount = 5;

double formantHz(const Formant& f, double t) {
    const double slide = attackCurve(t - 0.25, 0.4);
    return f.ahHz + (f.uhHz - f.ahHz) * slide;
}

// Rosenberg glottal flow pulse over one period: a smooth opening, a
// quicker closing, then the folds stay shut. Its derivative (taken by
// the caller) is what excites the tract, loudest at the closure.
double glottalFlow(double phase) {
    constexpr double kOpen = 0.42, kClose = 0.16;
    if (phase < kOpen) return 0.5 - 0.5 * std::cos(kPi * phase / kOpen);
    if (phase < kOpen + kClose) return std::cos(0.5 * kPi * (phase - kOpen) / kClose);
    return 0.0;
}

class Voice {
public:
    explicit Voice(int rate) : rate_(rate) {
        breathShape_.setHighpass(600.0, 0.7, rate);
        radiation_.setCutoff(80.0, rate);
        presence_.setLowpass(7000.0, 0.7, rate);
        hiss_.setBandpass(3800.0, 0.9, rate);
    }

    double next(int i) {
        const double t = static_cast<double>(i) / rate_;
        advancePhase(t);
        const double flow = glottalFlow(phase_) * pulseLevel_;
        const double excitation = (flow - lastFlow_) * rate_ / 220.0;
        lastFlow_ = flow;
        // Breath noise is loudest while the folds are open.
        const double open = 0.4 + 0.6 * glottalFlow(phase_);
        const double breath = breathShape_.process(noise_.next()) * open * breathiness(t);
        double x = excitation * (1.0 - 0.5 * breathiness(t)) + 6.0 * breath;
        for (int f = 0; f < kFormantCount; ++f) {
            tract_[f].set(formantHz(kFormants[f], t), kFormants[f].bandwidth, rate_);
            x = tract_[f].process(x);
        }
        // Lip radiation lifts the highs; the low-pass softens the top. A
        // little of the breath bypasses the tract as the hiss of the mouth.
        const double hiss = hiss_.process(breath) * 0.8;
        return (presence_.process(radiation_.highpass(x)) + hiss) * loudness(t);
    }

private:
    // Each new period gets its own strength and length: alternating weak,
    // long and strong, short pulses (plus a little random shimmer) is what
    // a strained, growling voice does.
    void advancePhase(double t) {
        const double stretch = (period_ % 2 == 0) ? 1.0 - 0.1 * roughness(t) : 1.0 + 0.1 * roughness(t);
        phase_ += pitchHz(t) * stretch / rate_;
        if (phase_ >= 1.0) {
            phase_ -= 1.0;
            ++period_;
            const double alternate = (period_ % 2 == 0) ? 1.0 : 1.0 - roughness(t);
            pulseLevel_ = alternate * (1.0 + 0.12 * hashNoise(period_, 0x5A11u));
        }
    }

    int rate_;
    double phase_ = 0.0;
    double lastFlow_ = 0.0;
    double pulseLevel_ = 1.0;
    int64_t period_ = 0;
    Noise noise_{0xB4EA7u};
    Biquad breathShape_;
    OnePole radiation_;
    Biquad presence_;
    Biquad hiss_;
    Resonator tract_[kFormantCount];
};

}  // namespace

std::vector<double> renderSoldierDeath(int rate, int count) {
    std::vector<double> out(static_cast<size_t>(count));
    Voice voice(rate);
    for (int i = 0; i < count; ++i) out[static_cast<size_t>(i)] = voice.next(i);
    return out;
}

}  // namespace snd
