// A heavy shell explosion: a hard, low-passed blast whose brightness closes
// quickly, a deep pressure thump, a few crackles of flying debris and a long
// rolling rumble that dies away over two seconds.
#include <cmath>

#include "synth.h"
#include "synth_effects.h"

namespace snd {
namespace {

// The blast's filter starts open and closes, which is what makes it sound
// like a boom receding rather than a hiss being turned down.
double blastCutoff(double t) { return 380.0 + 2600.0 * std::exp(-t / 0.07); }

double blastEnvelope(double t) { return attackCurve(t, 0.002) * std::exp(-t / 0.16); }

// The rumble swells in as the blast fades and then decays slowly; a slow
// random wobble gives it the uneven roll of distant thunder.
double rumbleEnvelope(double t) {
    const double swell = 0.35 + 0.65 * (1.0 - std::exp(-t / 0.12));
    const double roll = 0.75 + 0.25 * smoothNoise(t, 7.0, 0xE11u) + 0.12 * smoothNoise(t, 19.0, 0xE12u);
    return swell * roll * std::exp(-t / 0.75);
}

class Thump {
public:
    double next(double t, double rate) {
        const double hz = 30.0 + 55.0 * std::exp(-t / 0.08);
        phase_ += kTwoPi * hz / rate;
        return std::sin(phase_) * attackCurve(t, 0.003) * std::exp(-t / 0.3);
    }

private:
    double phase_ = 0.0;
};

// Debris: sparse short pops during the first second, fewer as time passes.
class Crackle {
public:
    explicit Crackle(int rate) : rate_(rate) { bright_.setHighpass(900.0, 0.7, rate); }
    double next(int i) {
        const double t = static_cast<double>(i) / rate_;
        const int64_t slot = i / (rate_ / 40);  // one chance every 25 ms
        if (slot != lastSlot_) {
            lastSlot_ = slot;
            const double chance = 0.55 * std::exp(-t / 0.35);
            if (t > 0.05 && (hashNoise(slot, 0xDEB1u) + 1.0) * 0.5 < chance) {
                popLeft_ = rate_ / 250;
                popLevel_ = 0.35 + 0.3 * hashNoise(slot, 0xDEB2u);
            }
        }
        double x = 0.0;
        if (popLeft_ > 0) {
            x = noise_.next() * popLevel_ * popLeft_ / (rate_ / 250.0);
            --popLeft_;
        }
        return bright_.process(x);
    }

private:
    int rate_;
    int64_t lastSlot_ = -1;
    int popLeft_ = 0;
    double popLevel_ = 0.0;
    Noise noise_{0xC4AC1u};
    Biquad bright_;
};

}  // namespace

std::vector<double> renderExplosion(int rate, int count) {
    std::vector<double> out(static_cast<size_t>(count));
    Noise noise(0xB1A57u);
    Biquad blastLow;
    Biquad blastLow2;
    Biquad rumbleLow;
    rumbleLow.setLowpass(160.0, 0.8, rate);
    OnePole brown;  // integrating the noise makes it weigh towards the bass
    brown.setCutoff(60.0, rate);
    OnePole dcBlock;  // the integrated noise would otherwise drift off centre
    dcBlock.setCutoff(20.0, rate);
    Thump thump;
    Crackle crackle(rate);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        blastLow.setLowpass(blastCutoff(t), 0.7, rate);
        blastLow2.setLowpass(blastCutoff(t), 0.7, rate);
        const double blast = blastLow2.process(blastLow.process(noise.next())) * blastEnvelope(t);
        const double deep = rumbleLow.process(brown.lowpass(noise.next()) * 6.0 + 0.3 * noise.next());
        const double mix = 1.5 * blast + 0.8 * thump.next(t, rate) + 1.6 * deep * rumbleEnvelope(t) +
                           crackle.next(i);
        out[static_cast<size_t>(i)] = dcBlock.highpass(mix);
    }
    return out;
}

}  // namespace snd
