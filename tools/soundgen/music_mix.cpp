// The circular stereo mix and its room: a small Schroeder/Freeverb-style
// reverb, different on each side so the room sounds wide.
#include <cmath>

#include "synth.h"
#include "synth_music.h"

namespace snd {
namespace music {
namespace {

// A feedback comb with a low-pass in its loop: each echo comes back a
// little darker, as it does off real walls.
class DampedComb {
public:
    DampedComb(int delay, double feedback, double damping)
        : buffer_(static_cast<size_t>(delay)), feedback_(feedback), damping_(damping) {}
    double process(double x) {
        const double y = buffer_[pos_];
        store_ = y * (1.0 - damping_) + store_ * damping_;
        buffer_[pos_] = x + store_ * feedback_;
        pos_ = (pos_ + 1) % buffer_.size();
        return y;
    }

private:
    std::vector<double> buffer_;
    size_t pos_ = 0;
    double feedback_, damping_, store_ = 0.0;
};

// An all-pass diffuser: smears the echoes into a smooth tail.
class Allpass {
public:
    explicit Allpass(int delay) : buffer_(static_cast<size_t>(delay)) {}
    double process(double x) {
        const double delayed = buffer_[pos_];
        const double y = delayed - 0.5 * x;
        buffer_[pos_] = x + 0.5 * delayed;
        pos_ = (pos_ + 1) % buffer_.size();
        return y;
    }

private:
    std::vector<double> buffer_;
    size_t pos_ = 0;
};

class ReverbSide {
public:
    // `spread` offsets every delay so the two sides decorrelate.
    explicit ReverbSide(int spread) {
        for (int d : {558, 594, 638, 678, 712, 760}) combs_.emplace_back(d + spread, 0.8, 0.35);
        for (int d : {278, 220, 170}) allpasses_.emplace_back(d + spread / 2);
    }
    double process(double x) {
        double sum = 0.0;
        for (DampedComb& c : combs_) sum += c.process(x);
        for (Allpass& a : allpasses_) sum = a.process(sum);
        return sum / static_cast<double>(combs_.size());
    }

private:
    std::vector<DampedComb> combs_;
    std::vector<Allpass> allpasses_;
};

// Runs a stateful process round the loop twice and keeps the second lap:
// by then the state entering the loop's start is the one left at its end.
template <typename Process>
void processCircular(std::vector<double>& samples, Process process) {
    const size_t n = samples.size();
    std::vector<double> out(n);
    for (size_t lap = 0; lap < 2; ++lap)
        for (size_t i = 0; i < n; ++i) out[i] = process(samples[i]);
    samples.swap(out);
}

constexpr double kReverbLevel = 0.9;

}  // namespace

int64_t stepToFrame(double step) { return std::llround(step * kStepSeconds * kRate); }

LoopMix::LoopMix(int frames)
    : frames_(frames),
      left_(static_cast<size_t>(frames)),
      right_(static_cast<size_t>(frames)),
      send_(static_cast<size_t>(frames)) {}

void LoopMix::add(const std::vector<double>& sound, int64_t startFrame, double gain, double pan, double send) {
    const PanGains p = panGains(pan);
    int64_t at = ((startFrame % frames_) + frames_) % frames_;
    for (double s : sound) {
        const auto i = static_cast<size_t>(at);
        left_[i] += s * gain * p.left;
        right_[i] += s * gain * p.right;
        send_[i] += s * gain * send;
        if (++at == frames_) at = 0;
    }
}

void LoopMix::finish() {
    std::vector<double> wetLeft = send_, wetRight = send_;
    ReverbSide roomLeft(0), roomRight(23);
    processCircular(wetLeft, [&](double x) { return roomLeft.process(x); });
    processCircular(wetRight, [&](double x) { return roomRight.process(x); });
    for (size_t i = 0; i < left_.size(); ++i) {
        left_[i] += kReverbLevel * wetLeft[i];
        right_[i] += kReverbLevel * wetRight[i];
    }
    OnePole dcLeft, dcRight;
    dcLeft.setCutoff(15.0, kRate);
    dcRight.setCutoff(15.0, kRate);
    processCircular(left_, [&](double x) { return dcLeft.highpass(x); });
    processCircular(right_, [&](double x) { return dcRight.highpass(x); });
}

std::vector<double> LoopMix::interleaved() const {
    std::vector<double> out;
    out.reserve(left_.size() * 2);
    for (size_t i = 0; i < left_.size(); ++i) {
        out.push_back(left_[i]);
        out.push_back(right_[i]);
    }
    return out;
}

}  // namespace music
}  // namespace snd
