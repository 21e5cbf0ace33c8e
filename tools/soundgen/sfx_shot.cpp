// A rifle shot: an instant crack of bright noise, a low thump from the
// muzzle blast and a short, darker tail like the report coming back off
// the dunes.
#include <cmath>

#include "synth.h"
#include "synth_effects.h"

namespace snd {
namespace {

// The crack: white noise that dies within a few milliseconds, then a
// slightly longer band of mid noise that gives the shot its body.
double crack(double t, double white, double body) {
    return white * std::exp(-t / 0.006) + body * 1.6 * std::exp(-t / 0.028);
}

// The thump: a sine whose pitch drops fast, like a kick drum.
class Thump {
public:
    double next(double t, double rate) {
        const double hz = 60.0 + 140.0 * std::exp(-t / 0.018);
        phase_ += kTwoPi * hz / rate;
        return std::sin(phase_) * std::exp(-t / 0.05);
    }

private:
    double phase_ = 0.0;
};

// The tail: low-passed noise with a soft swell so it reads as an echo
// rather than a continuation of the crack.
double tailEnvelope(double t) {
    const double swell = 1.0 - std::exp(-t / 0.02);
    return swell * std::exp(-t / 0.07);
}

}  // namespace

std::vector<double> renderShot(int rate, int count) {
    std::vector<double> out(static_cast<size_t>(count));
    Noise noise(0x5407u);
    Biquad body;
    body.setBandpass(1400.0, 0.8, rate);
    Biquad dark;
    dark.setLowpass(700.0, 0.7, rate);
    Thump thump;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double white = noise.next();
        const double tail = dark.process(noise.next()) * 1.4 * tailEnvelope(t);
        out[static_cast<size_t>(i)] =
            crack(t, white, body.process(white)) + 0.9 * thump.next(t, rate) + tail;
    }
    return out;
}

}  // namespace snd
