// A vehicle being wrecked: a heavy metal impact with a dull thud, the hull
// and its panels ringing at inharmonic (bell-like, not musical) partials,
// a crumpling crunch, a scrape of metal on metal and bits of debris
// tinkling down afterwards.
#include <cmath>

#include "synth.h"
#include "synth_effects.h"

namespace snd {
namespace {

// A piece of metal modelled as a few resonant modes. Ratios that are not
// whole numbers are what make a struck plate sound metallic, not pitched.
struct ModeSet {
    double baseHz;
    double ratios[6];
    double decays[6];  // seconds to fall by 1/e
    double gains[6];
};

const ModeSet kHull = {150.0,
                       {1.0, 1.52, 2.31, 2.89, 3.71, 4.43},
                       {0.45, 0.38, 0.30, 0.26, 0.20, 0.16},
                       {1.0, 0.8, 0.7, 0.55, 0.45, 0.35}};
const ModeSet kPanel = {590.0,
                        {1.0, 1.41, 1.87, 2.43, 2.97, 3.61},
                        {0.22, 0.18, 0.16, 0.13, 0.11, 0.09},
                        {0.9, 1.0, 0.8, 0.7, 0.55, 0.4}};
const ModeSet kSmallParts = {1650.0,
                             {1.0, 1.33, 1.79, 2.2, 2.71, 3.17},
                             {0.07, 0.06, 0.05, 0.045, 0.04, 0.03},
                             {1.0, 0.8, 0.7, 0.6, 0.45, 0.3}};

class ModalBank {
public:
    ModalBank(const ModeSet& set, int rate) {
        for (int m = 0; m < 6; ++m) {
            const double hz = set.baseHz * set.ratios[m];
            const double bandwidth = 1.0 / (kPi * set.decays[m]);
            filters_[m].setBandpass(hz, hz / bandwidth, rate);
            // A 0 dB band-pass rings louder the wider it is; undo that so
            // the gains alone decide the balance of the partials.
            gains_[m] = set.gains[m] * rate / (kTwoPi * bandwidth);
        }
    }
    double process(double x) {
        double sum = 0.0;
        for (int m = 0; m < 6; ++m) sum += gains_[m] * filters_[m].process(x);
        return sum;
    }

private:
    Biquad filters_[6];
    double gains_[6];
};

// The big blows: when they land, how hard, and which part rings most.
struct Clank {
    double time, strength, hull, panel, small;
};

const Clank kClanks[] = {
    {0.000, 1.00, 1.0, 0.8, 0.5}, {0.115, 0.50, 0.3, 1.0, 0.4}, {0.240, 0.65, 0.7, 0.6, 0.6},
    {0.370, 0.35, 0.2, 0.9, 0.5}, {0.540, 0.40, 0.5, 0.5, 0.8}, {0.710, 0.22, 0.1, 0.6, 1.0},
    {0.860, 0.12, 0.0, 0.4, 1.0},
};

// A short burst of noise that strikes the modes.
double strike(double since, double noise) {
    if (since < 0.0 || since > 0.012) return 0.0;
    return noise * std::exp(-since / 0.003);
}

// The crumple: a dense crackle of tiny impacts that thins out, like
// sheet metal folding under the blast.
double crumple(int i, double t) {
    const double density = 0.25 * std::exp(-t / 0.12);
    const double roll = (hashNoise(i, 0xC0DEu) + 1.0) * 0.5;
    return roll < density ? hashNoise(i, 0xC0DFu) : 0.0;
}

// Stick-slip scraping: bursts of grinding that come and go.
double scrapeEnvelope(double t) {
    if (t < 0.12) return 0.0;
    const double shape = attackCurve(t - 0.12, 0.15) * std::exp(-(t - 0.12) / 0.35);
    const double grip = std::fmax(0.0, smoothNoise(t, 38.0, 0x5C2Au) + 0.3);
    return shape * grip;
}

// Debris landing: sparse ticks, fewer as the pieces settle.
double debris(int i, double t, int rate) {
    if (t < 0.3) return 0.0;
    const int64_t slot = i / (rate / 60);
    const double chance = 0.35 * std::exp(-(t - 0.3) / 0.35);
    if ((hashNoise(slot, 0xDEB0u) + 1.0) * 0.5 >= chance) return 0.0;
    const int into = i - static_cast<int>(slot * (rate / 60));
    if (into > rate / 400) return 0.0;
    return hashNoise(i, 0xDEB3u) * (0.6 + 0.4 * hashNoise(slot, 0xDEB4u));
}

class Thud {
public:
    double next(double t, int rate) {
        const double hz = 40.0 + 50.0 * std::exp(-t / 0.05);
        phase_ += kTwoPi * hz / rate;
        return std::sin(phase_) * attackCurve(t, 0.002) * std::exp(-t / 0.12);
    }

private:
    double phase_ = 0.0;
};

}  // namespace

std::vector<double> renderVehicleDestroyed(int rate, int count) {
    std::vector<double> out(static_cast<size_t>(count));
    ModalBank hull(kHull, rate), panel(kPanel, rate), small(kSmallParts, rate);
    Noise noise(0x7A4Cu);
    Biquad impactTone, scrapeBand;
    impactTone.setLowpass(2500.0, 0.7, rate);
    scrapeBand.setBandpass(1900.0, 2.5, rate);
    Thud thud;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise.next();
        double toHull = 0.0, toPanel = 0.0, toSmall = 0.0;
        for (const Clank& c : kClanks) {
            const double s = strike(t - c.time, n) * c.strength;
            toHull += s * c.hull;
            toPanel += s * c.panel;
            toSmall += s * c.small;
        }
        const double crunch = crumple(i, t);
        const double scrape = scrapeBand.process(noise.next()) * scrapeEnvelope(t);
        const double tick = debris(i, t, rate);
        toPanel += 0.5 * crunch + 0.08 * scrape;
        toSmall += 0.3 * crunch + 0.05 * scrape + 0.6 * tick;
        const double ring = 0.040 * hull.process(toHull) + 0.032 * panel.process(toPanel) +
                            0.020 * small.process(toSmall);
        const double impact = impactTone.process(n) * std::exp(-t / 0.02);
        out[static_cast<size_t>(i)] =
            ring + 1.2 * impact + 0.9 * thud.next(t, rate) + 0.2 * crunch + 0.9 * scrape + 0.25 * tick;
    }
    return out;
}

}  // namespace snd
