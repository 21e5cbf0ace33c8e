/*
 * Generates noise, filters audio one sample at a time and computes envelope, pan and pitch values.
 * Each filter works in two halves: a set call turns hertz and a sample rate into coefficients, and
 * the per-sample call applies them to stored history. Setting leaves that history alone, so a
 * filter can be retuned mid-stream. SvfLowpass outputs only zeros until its first set.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace snd {

double hashNoise(int64_t index, uint32_t seed) {
    // splitmix64 finaliser: every bit of the index and seed reaches the output.
    uint64_t z = static_cast<uint64_t>(index) * 0x9E3779B97F4A7C15ull + seed * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The shift keeps 53 bits, which a double holds exactly; dividing by 2^52 gives [0, 2) before
    // the offset.
    return static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0;
}

double smoothNoise(double t, double rate, uint32_t seed) {
    const double x = t * rate;
    // Floor, unlike a cast, keeps f in [0, 1) for negative times too. At x = 2.25, s is about
    // 0.16, so hash 2 weighs 0.84 and hash 3 weighs 0.16.
    const double cell = std::floor(x);
    const double f = x - cell;
    const double s = f * f * (3.0 - 2.0 * f);  // smoothstep hides the grid
    const auto i = static_cast<int64_t>(cell);
    return hashNoise(i, seed) * (1.0 - s) + hashNoise(i + 1, seed) * s;
}

void OnePole::setCutoff(double hz, double sampleRate) {
    a_ = 1.0 - std::exp(-kTwoPi * hz / sampleRate);
}

void Biquad::setNormalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by a0 here lets process leave that term out.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::setLowpass(double hz, double q, double sampleRate) {
    // The cap keeps w below pi, so alpha stays positive and the poles stay inside the unit circle;
    // at 8000 Hz it is 3920 Hz.
    const double w = kTwoPi * std::min(hz, 0.49 * sampleRate) / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    setNormalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setHighpass(double hz, double q, double sampleRate) {
    const double w = kTwoPi * std::min(hz, 0.49 * sampleRate) / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    setNormalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setBandpass(double hz, double q, double sampleRate) {
    const double w = kTwoPi * std::min(hz, 0.49 * sampleRate) / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    setNormalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Older samples shift first, or x1_ would be lost before x2_ takes it.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void Resonator::set(double hz, double bandwidth, double sampleRate) {
    const double t = 1.0 / sampleRate;
    c_ = -std::exp(-kTwoPi * bandwidth * t);
    b_ = 2.0 * std::exp(-kPi * bandwidth * t) * std::cos(kTwoPi * hz * t);
    // Needs the new b_ and c_: gain at DC is a / (1 - b - c), which this makes 1.
    a_ = 1.0 - b_ - c_;
}

void SvfLowpass::set(double hz, double q, double sampleRate) {
    // The cap keeps the tangent's argument below pi/2, where it would blow up.
    g_ = std::tan(kPi * std::min(hz, 0.45 * sampleRate) / sampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

double SvfLowpass::process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return v2;
}

double SawOsc::next(double hz, double sampleRate) {
    const double dt = hz / sampleRate;
    double value = 2.0 * phase_ - 1.0;
    // polyBLEP: smooth the jump over one sample either side of the wrap.
    if (phase_ < dt) {
        // p runs from 0 to 1, and the correction lifts -1 to 0 at the wrap, fading out by p = 1.
        const double p = phase_ / dt;
        value -= p + p - p * p - 1.0;
    } else if (phase_ > 1.0 - dt) {
        const double p = (phase_ - 1.0) / dt;
        value -= p * p + p + p + 1.0;
    }
    phase_ += dt;
    // One subtraction is enough only while hz stays below sampleRate.
    if (phase_ >= 1.0) phase_ -= 1.0;
    return value;
}

double attackCurve(double t, double attack) {
    // Tested first so that a zero attack never reaches the division.
    if (t >= attack) return 1.0;
    if (t <= 0.0) return 0.0;
    return 0.5 - 0.5 * std::cos(kPi * t / attack);
}

void fadeOutTail(std::vector<double>& samples, int sampleRate, double seconds) {
    const int n = static_cast<int>(samples.size());
    const int fade = std::min(n, static_cast<int>(std::lround(seconds * sampleRate)));
    for (int i = 0; i < fade; ++i) {
        // Reaches exactly zero on the last sample.
        const double k = static_cast<double>(fade - 1 - i) / std::max(1, fade - 1);
        // With fade = 5 the gains are 1, 0.85, 0.5, 0.15 and 0.
        samples[static_cast<size_t>(n - fade + i)] *= 0.5 - 0.5 * std::cos(kPi * k);
    }
}

PanGains panGains(double pan) {
    // Centre gives pi/4, so both gains are about 0.707 and their squares sum to 1.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    return {std::cos(angle), std::sin(angle)};
}

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace snd
