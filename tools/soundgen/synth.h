// Small DSP building blocks shared by the effects and the music: a
// deterministic noise source, a handful of filters, band-limited oscillators
// and envelope helpers. Everything is a pure function of its inputs so the
// generated files are identical from run to run.
#pragma once

#include <cstdint>
#include <vector>

namespace snd {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// xorshift32: cheap, portable and the same on every machine, unlike rand().
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    uint32_t nextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [-1, 1).
    double next() { return static_cast<double>(nextBits()) / 2147483648.0 - 1.0; }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(nextBits()) / 4294967296.0; }

private:
    uint32_t state_;
};

// Stateless hash of an integer position, uniform in [-1, 1).
double hashNoise(int64_t index, uint32_t seed);

// Value noise through time: smooth random wandering in [-1, 1] that changes
// about `rate` times a second.
double smoothNoise(double t, double rate, uint32_t seed);

// One-pole low-pass; the high-pass is what the low-pass leaves behind.
class OnePole {
public:
    void setCutoff(double hz, double sampleRate);
    double lowpass(double x) { z_ += a_ * (x - z_); return z_; }
    double highpass(double x) { return x - lowpass(x); }

private:
    double a_ = 1.0;
    double z_ = 0.0;
};

// RBJ-cookbook biquad, direct form I. Coefficients may be changed between
// samples; the state carries over, which is fine for slow sweeps.
class Biquad {
public:
    void setLowpass(double hz, double q, double sampleRate);
    void setHighpass(double hz, double q, double sampleRate);
    void setBandpass(double hz, double q, double sampleRate);  // 0 dB at the centre
    double process(double x);

private:
    void setNormalised(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Two-pole resonator with unity gain at DC (Klatt's formant filter). Cheap
// to retune every sample, which the gliding formants and modes need.
class Resonator {
public:
    void set(double hz, double bandwidth, double sampleRate);
    double process(double x) {
        double y = a_ * x + b_ * y1_ + c_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a_ = 1, b_ = 0, c_ = 0;
    double y1_ = 0, y2_ = 0;
};

// Topology-preserving state-variable low-pass: stays stable while its cutoff
// is swept by an envelope, which the brass and bass voices rely on.
class SvfLowpass {
public:
    void set(double hz, double q, double sampleRate);
    double process(double x);

private:
    double g_ = 0, k_ = 1.4, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// Band-limited sawtooth in [-1, 1] (polyBLEP), so high notes do not alias.
class SawOsc {
public:
    explicit SawOsc(double phase = 0.0) : phase_(phase) {}
    double next(double hz, double sampleRate);

private:
    double phase_;
};

// Rises with a raised-cosine over `attack` seconds, then holds at 1.
double attackCurve(double t, double attack);

// Multiplies the last `seconds` of a mono buffer by a cosine fade to zero,
// so every effect ends in silence without a click.
void fadeOutTail(std::vector<double>& samples, int sampleRate, double seconds);

// Constant-power pan: -1 is hard left, +1 hard right.
struct PanGains {
    double left;
    double right;
};
PanGains panGains(double pan);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double midiToHz(double note);

}  // namespace snd
