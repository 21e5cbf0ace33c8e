// The drum sounds: a field snare (a short tone of the shell under the
// hiss of the wires), a deep marching bass drum and a crash cymbal.
#include <cmath>

#include "synth.h"
#include "synth_music.h"

namespace snd {
namespace music {
namespace {

std::vector<double> sizedSeconds(double seconds) {
    return std::vector<double>(static_cast<size_t>(std::ceil(seconds * kRate)));
}

}  // namespace

std::vector<double> renderSnare(double velocity, uint32_t seed) {
    std::vector<double> out = sizedSeconds(0.32);
    Noise noise(seed);
    // Soft strokes are darker and shorter than hard ones, as on a real drum.
    Biquad wires, tone;
    wires.setHighpass(1800.0, 0.7, kRate);
    tone.setLowpass(3500.0 + 5000.0 * std::fmin(1.0, velocity), 0.7, kRate);
    const double ring = 0.07 + 0.05 * std::fmin(1.0, velocity);
    double shell1 = 0.0, shell2 = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double drop = 1.0 + 0.25 * std::exp(-t / 0.01);
        shell1 += kTwoPi * 190.0 * drop / kRate;
        shell2 += kTwoPi * 335.0 * drop / kRate;
        const double body = (std::sin(shell1) + 0.6 * std::sin(shell2)) * std::exp(-t / 0.03);
        const double hiss = tone.process(wires.process(noise.next())) * std::exp(-t / ring);
        const double fade = 1.0 - std::pow(t / 0.32, 4.0);  // the buffer's end is silent
        out[i] = (0.55 * body + 1.1 * hiss) * attackCurve(t, 0.0008) * fade;
    }
    const double level = std::pow(velocity, 1.3);
    for (double& s : out) s *= level;
    return out;
}

std::vector<double> renderKick(double velocity) {
    std::vector<double> out = sizedSeconds(0.7);
    Noise noise(0xB455u);
    Biquad felt;  // the beater's soft thud on the head
    felt.setLowpass(900.0, 0.7, kRate);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += kTwoPi * (52.0 + 70.0 * std::exp(-t / 0.035)) / kRate;
        const double boom = std::sin(phase) * std::exp(-t / 0.22);
        const double beater = felt.process(noise.next()) * std::exp(-t / 0.012);
        const double fade = 1.0 - std::pow(t / 0.7, 4.0);
        out[i] = (boom + 0.6 * beater) * attackCurve(t, 0.002) * fade * velocity;
    }
    return out;
}

std::vector<double> renderCrash(double velocity, uint32_t seed) {
    std::vector<double> out = sizedSeconds(2.6);
    Noise noise(seed);
    Biquad high, sheen;
    high.setHighpass(3200.0, 0.7, kRate);
    sheen.setBandpass(6500.0, 1.2, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double n = high.process(noise.next());
        const double shimmer = n + 1.5 * sheen.process(n);
        // A bright splash on top of a longer wash.
        const double level = 0.6 * std::exp(-t / 0.12) + 0.4 * std::exp(-t / 0.8);
        const double fade = 1.0 - std::pow(t / 2.6, 4.0);
        out[i] = shimmer * level * attackCurve(t, 0.002) * fade * velocity;
    }
    return out;
}

}  // namespace music
}  // namespace snd
