// The drum parts: a military snare playing marching patterns and rolls, a
// big bass drum and a crash cymbal that marks each section. Snare bars are
// written one character per sixteenth:
//   X accent   x stroke   g ghost note   f flam (grace note just before)
//   r buzz roll through the sixteenth    R the same, accented   . rest
#include <cstdio>
#include <cstdlib>
#include <string>

#include "synth.h"
#include "synth_music.h"

namespace snd {
namespace music {
namespace {

const char* const kMarch = "X.gxX.g.X.gxX.xx";
const char* const kMarchTurn = "f.gxX.g.rrrrX.xx";
const char* const kFill = "X.gxrrrrrrrrX.XX";
const char* const kBackbeat = "g...X..gg...X..g";
const char* const kShortFill = "g...X..grrrrrrrR";
const char* const kHalfTime = "X.......X...X...";
const char* const kRollOff = "rrrrrrrrrrrrrrrR";

// The snare pattern of every bar of the loop, section by section.
const char* snareBar(int bar) {
    static const char* const kSections[4][8] = {
        {kMarch, kMarchTurn, kMarch, kFill, kMarch, kMarchTurn, kMarch, kFill},
        {kBackbeat, kBackbeat, kBackbeat, kShortFill, kBackbeat, kBackbeat, kBackbeat, kFill},
        {kMarch, kMarchTurn, kMarch, kFill, kMarch, kMarchTurn, kMarch, kFill},
        {kHalfTime, kHalfTime, kHalfTime, kShortFill, kMarch, kMarchTurn, kMarch, kRollOff},
    };
    return kSections[bar / 8][bar % 8];
}

// A drummer never hits twice exactly alike: small fixed variations in
// level and timing keep the patterns from sounding mechanical.
double humanLevel(double step) { return 1.0 + 0.08 * hashNoise(static_cast<int64_t>(step * 8), 0xD7u); }
double humanTime(double step) { return 0.012 * hashNoise(static_cast<int64_t>(step * 8), 0xD8u); }

// A buzz roll fills its sixteenth with four quick strokes.
void addRoll(std::vector<Hit>& out, double step, double level) {
    for (int k = 0; k < 4; ++k) out.push_back({step + k * 0.25, level * (k == 0 ? 0.75 : 0.6)});
}

void addSnareStroke(std::vector<Hit>& out, char c, double step, double level) {
    switch (c) {
        case 'X': out.push_back({step, level}); break;
        case 'x': out.push_back({step, level * 0.7}); break;
        case 'g': out.push_back({step, level * 0.32}); break;
        case 'f':
            out.push_back({step - 0.2, level * 0.35});
            out.push_back({step, level});
            break;
        case 'r': addRoll(out, step, level); break;
        case 'R': addRoll(out, step, level * 1.5); break;
        case '.': break;
        default:
            std::fprintf(stderr, "soundgen: bad snare stroke '%c'\n", c);
            std::abort();
    }
}

}  // namespace

std::vector<Hit> snareHits() {
    std::vector<Hit> out;
    for (int bar = 0; bar < kBars; ++bar) {
        const std::string pattern = snareBar(bar);
        for (int s = 0; s < kStepsPerBar; ++s) {
            const double step = bar * kStepsPerBar + s;
            // The last bar's roll swells from a whisper into the loop's start.
            const double swell = bar == kBars - 1 ? 0.5 + 0.7 * s / (kStepsPerBar - 1.0) : 1.0;
            addSnareStroke(out, pattern[static_cast<size_t>(s)], step, swell * humanLevel(step));
        }
    }
    for (Hit& h : out) h.step += humanTime(h.step) / kStepSeconds;
    return out;
}

std::vector<Hit> kickHits() {
    std::vector<Hit> out;
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * kStepsPerBar;
        const int section = bar / 8;
        if (section == 1) {
            // B: only the downbeat and a gentle push towards beat three.
            out.push_back({start, 0.9});
            out.push_back({start + 6, 0.5});
            out.push_back({start + 8, 0.7});
        } else if (section == 3 && bar % 8 < 4) {
            // The horn call: heavy, spaced-out drum.
            out.push_back({start, 1.0});
            out.push_back({start + 6, 0.6});
            out.push_back({start + 8, 0.9});
        } else {
            // Marching: a beat on every step of the foot.
            for (int beat = 0; beat < 4; ++beat) out.push_back({start + beat * 4, beat % 2 == 0 ? 1.0 : 0.7});
        }
    }
    return out;
}

std::vector<Hit> crashHits() {
    std::vector<Hit> out;
    for (int section = 0; section < 4; ++section) out.push_back({section * 8.0 * kStepsPerBar, 0.9});
    out.push_back({28.0 * kStepsPerBar, 0.6});  // the climb back starts here
    return out;
}

}  // namespace music
}  // namespace snd
