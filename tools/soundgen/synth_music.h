// The pieces of the music loop: the score (what plays when), the
// instruments (how one note sounds) and the circular stereo mix that makes
// the end of the loop flow into its start.
#pragma once

#include <cstdint>
#include <vector>

namespace snd {
namespace music {

constexpr int kRate = 22050;
constexpr double kStepSeconds = 0.125;  // a sixteenth note at 120 beats a minute
constexpr int kStepsPerBar = 16;
constexpr int kBars = 32;               // 64 seconds: A, B, A', C, eight bars each
constexpr int kLoopSteps = kBars * kStepsPerBar;

// A pitched note; times are in sixteenth-note steps from the loop's start.
struct Note {
    double step;
    double length;
    int midi;
    double velocity;  // 0..1
};

// A drum stroke.
struct Hit {
    double step;
    double velocity;
};

// ---- score (music_score.cpp, music_rhythm.cpp) ----
std::vector<Note> leadNotes();     // the brass melody
std::vector<Note> harmonyNotes();  // a second brass voice under the melody in A'
std::vector<Note> bassNotes();
std::vector<Note> padNotes();      // sustained chord tones
std::vector<Hit> snareHits();
std::vector<Hit> kickHits();
std::vector<Hit> crashHits();

// ---- instruments (music_voices.cpp, music_drums.cpp) ----
// Each returns one note's mono samples at kRate, starting at its onset and
// running until its release has died away.
std::vector<double> renderBrass(const Note& note);
std::vector<double> renderBass(const Note& note);
std::vector<double> renderPad(const Note& note, double detune);
std::vector<double> renderSnare(double velocity, uint32_t seed);
std::vector<double> renderKick(double velocity);
std::vector<double> renderCrash(double velocity, uint32_t seed);

// ---- mixing (music_mix.cpp) ----
// A stereo buffer exactly one loop long. Anything added past the end
// wraps round to the start, so tails that cross the loop point are heard
// at the beginning just as they would be on the next time round.
class LoopMix {
public:
    explicit LoopMix(int frames);
    int frames() const { return frames_; }
    // Adds a mono sound at `startFrame` with a level, a stereo position
    // (-1 left .. +1 right) and an amount sent to the reverb.
    void add(const std::vector<double>& sound, int64_t startFrame, double gain, double pan, double send);
    // Mixes the reverb of everything sent to it back in; then takes out any
    // DC offset. Both run round the loop twice so their state at the loop
    // point is what it would be in endless playback.
    void finish();
    // Interleaved left/right samples.
    std::vector<double> interleaved() const;

private:
    int frames_;
    std::vector<double> left_, right_, send_;
};

// Where a step falls in frames.
int64_t stepToFrame(double step);

}  // namespace music
}  // namespace snd
