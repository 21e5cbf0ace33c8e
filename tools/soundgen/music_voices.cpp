// The pitched instruments: a brass lead, a bass and a soft string-like pad.
// All are subtractive: band-limited sawtooths through a low-pass filter
// whose movement gives each its character.
#include <cmath>

#include "synth.h"
#include "synth_music.h"

namespace snd {
namespace music {
namespace {

// How long a note sounds before its release, in seconds. Short notes of
// the dotted rhythms are detached, the way a brass player tongues them.
double gateSeconds(const Note& n) {
    const double written = n.length * kStepSeconds;
    return n.length <= 1.0 ? written * 0.7 : written * 0.9;
}

// Envelope: attack, then a level, then a cosine release after the gate.
double releaseCurve(double t, double gate, double release) {
    if (t <= gate) return 1.0;
    if (t >= gate + release) return 0.0;
    return 0.5 + 0.5 * std::cos(kPi * (t - gate) / release);
}

std::vector<double> sized(double gate, double release) {
    return std::vector<double>(static_cast<size_t>(std::ceil((gate + release) * kRate)) + 1);
}

}  // namespace

std::vector<double> renderBrass(const Note& note) {
    constexpr double kRelease = 0.09;
    const double gate = gateSeconds(note);
    std::vector<double> out = sized(gate, kRelease);
    const double hz = midiToHz(note.midi);
    // Two saws a few cents apart give the thickness of a real section.
    SawOsc a(0.0), b(0.37);
    SvfLowpass filter;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Players scoop up into the note and add vibrato once it settles.
        const double scoop = 1.0 - 0.015 * std::exp(-t / 0.03);
        const double vibrato = 1.0 + 0.005 * attackCurve(t - 0.15, 0.25) * std::sin(kTwoPi * 5.3 * t);
        const double f = hz * scoop * vibrato;
        const double tone = 0.5 * (a.next(f * 1.0015, kRate) + b.next(f * 0.9985, kRate));
        // The brass "blat": the filter opens hard on the attack, harder
        // for louder notes, then settles to a mellower sustain.
        const double open = attackCurve(t, 0.035) * (0.45 + 0.55 * std::exp(-t / 0.18));
        filter.set(300.0 + hz * (1.2 + 5.5 * open * note.velocity), 0.8, kRate);
        const double swell = attackCurve(t, 0.025) * (1.0 + 0.15 * std::exp(-t / 0.08));
        out[i] = filter.process(tone) * swell * releaseCurve(t, gate, kRelease) * note.velocity;
    }
    return out;
}

std::vector<double> renderBass(const Note& note) {
    constexpr double kRelease = 0.04;
    const double gate = note.length * kStepSeconds * 0.8;
    std::vector<double> out = sized(gate, kRelease);
    const double hz = midiToHz(note.midi);
    SawOsc saw;
    SvfLowpass filter;
    double subPhase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A quick filter pluck gives each note a definite front edge.
        filter.set(160.0 + 900.0 * std::exp(-t / 0.06), 1.1, kRate);
        subPhase += kTwoPi * hz / kRate;
        const double tone = filter.process(saw.next(hz, kRate)) + 0.5 * std::sin(subPhase);
        const double level = attackCurve(t, 0.005) * (0.75 + 0.25 * std::exp(-t / 0.1));
        out[i] = tone * level * releaseCurve(t, gate, kRelease) * note.velocity;
    }
    return out;
}

std::vector<double> renderPad(const Note& note, double detune) {
    constexpr double kRelease = 0.6;
    const double gate = note.length * kStepSeconds;
    std::vector<double> out = sized(gate, kRelease);
    const double hz = midiToHz(note.midi);
    // Three saws spread around the pitch: their slow beating is the
    // ensemble shimmer of a string section.
    SawOsc saws[3] = {SawOsc(0.1), SawOsc(0.5), SawOsc(0.8)};
    const double spread[3] = {1.0 - detune, 1.0, 1.0 + detune * 0.9};
    SvfLowpass filter;
    filter.set(1300.0, 0.7, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double tone = 0.0;
        for (int k = 0; k < 3; ++k) tone += saws[k].next(hz * spread[k], kRate);
        const double level = attackCurve(t, 0.35) * releaseCurve(t, gate, kRelease);
        out[i] = filter.process(tone / 3.0) * level * note.velocity;
    }
    return out;
}

}  // namespace music
}  // namespace snd
