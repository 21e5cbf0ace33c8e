// The music loop: renders every part of the score with its instrument and
// places it in the circular stereo mix. Drums and bass sit in the middle,
// the lead brass a little right, its second voice left, the snare slightly
// left and the pad spread wide.
#include "sounds.h"
#include "synth.h"
#include "synth_music.h"

namespace snd {
namespace {

using music::Hit;
using music::LoopMix;
using music::Note;
using music::stepToFrame;

constexpr double kMusicPeak = 0.89;

// Level, stereo position and reverb send of one part.
struct Placement {
    double gain;
    double pan;
    double send;
};

constexpr Placement kKick = {0.6, 0.0, 0.08};
constexpr Placement kSnare = {0.36, -0.25, 0.22};
constexpr Placement kCrash = {0.2, 0.4, 0.25};
constexpr Placement kBass = {0.42, 0.0, 0.04};
constexpr Placement kLead = {0.42, 0.18, 0.3};
constexpr Placement kHarmony = {0.3, -0.4, 0.3};
constexpr Placement kPad = {0.1, 0.7, 0.4};  // mirrored for the other side

void place(LoopMix& mix, const std::vector<double>& sound, double step, const Placement& p) {
    mix.add(sound, stepToFrame(step), p.gain, p.pan, p.send);
}

void addDrums(LoopMix& mix) {
    uint32_t seed = 1;
    for (const Hit& h : music::snareHits()) place(mix, music::renderSnare(h.velocity, seed++), h.step, kSnare);
    for (const Hit& h : music::kickHits()) place(mix, music::renderKick(h.velocity), h.step, kKick);
    for (const Hit& h : music::crashHits()) place(mix, music::renderCrash(h.velocity, seed++), h.step, kCrash);
}

void addPitched(LoopMix& mix) {
    for (const Note& n : music::bassNotes()) place(mix, music::renderBass(n), n.step, kBass);
    for (const Note& n : music::leadNotes()) place(mix, music::renderBrass(n), n.step, kLead);
    for (const Note& n : music::harmonyNotes()) place(mix, music::renderBrass(n), n.step, kHarmony);
    // Each side of the pad is detuned differently, which is what makes it
    // sound wide rather than coming from one point.
    for (const Note& n : music::padNotes()) {
        place(mix, music::renderPad(n, 0.006), n.step, kPad);
        place(mix, music::renderPad(n, 0.0045), n.step, {kPad.gain, -kPad.pan, kPad.send});
    }
}

}  // namespace

Wave makeMusic() {
    LoopMix mix(static_cast<int>(stepToFrame(music::kLoopSteps)));
    addDrums(mix);
    addPitched(mix);
    mix.finish();
    Wave w;
    w.rate = music::kRate;
    w.channels = 2;
    w.bits = 16;
    w.samples = mix.interleaved();
    normalise(w, kMusicPeak);
    return w;
}

}  // namespace snd
