// The tune: a march in D minor, 32 bars in four eight-bar sections.
//   A  (bars 1-8):   the main theme, dotted marching rhythm
//   B  (bars 9-16):  a broader tune that leans to the relative major
//   A' (bars 17-24): the theme again with a second brass voice under it
//   C  (bars 25-32): a low horn call, then a climb back to the theme
// Melodies are written as "NOTE:LENGTH" tokens (length in sixteenths,
// "r" for a rest) with "|" between bars, which keeps the music readable.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "synth_music.h"

namespace snd {
namespace music {
namespace {

const char* const kThemeA =
    "D5:3 D5:1 A4:4 D5:3 E5:1 F5:4 | E5:3 D5:1 C5:4 D5:8 | F5:3 F5:1 D5:4 Bb4:4 D5:4 | "
    "C5:3 D5:1 E5:4 G5:4 E5:4 | F5:3 E5:1 D5:4 A5:4 F5:4 | G5:3 F5:1 Bb5:4 G5:4 D5:4 | "
    "E5:3 E5:1 C#5:4 A4:4 E5:4 | A5:6 G5:2 F5:4 E5:4";

const char* const kThemeB =
    "D5:4 F5:4 Bb5:8 | A5:6 G5:2 F5:4 C5:4 | E5:4 G5:4 C6:6 Bb5:2 | A5:12 r:4 | "
    "F5:3 G5:1 F5:4 D5:4 Bb4:4 | D5:3 C5:1 Bb4:4 G4:4 Bb4:4 | A4:3 C#5:1 E5:4 A5:4 G5:4 | "
    "E5:4 C#5:4 A4:4 r:4";

const char* const kThemeC =
    "G4:3 G4:1 Bb4:4 D5:8 | A4:3 A4:1 F4:4 D4:8 | G4:3 A4:1 Bb4:4 D5:4 G5:4 | E5:8 C#5:4 A4:4 | "
    "D5:3 D5:1 F5:4 Bb5:8 | C5:3 C5:1 E5:4 G5:8 | A5:3 G5:1 F5:2 E5:2 C#5:4 E5:4 | A5:8 r:8";

// One chord per bar, the harmony everything else is built on.
const char* const kChords =
    "Dm Dm Bb C Dm Gm A A "
    "Bb F C Dm Bb Gm A A "
    "Dm Dm Bb C Dm Gm A A "
    "Gm Dm Gm A Bb C A A";

[[noreturn]] void badScore(const std::string& what) {
    std::fprintf(stderr, "soundgen: bad score: %s\n", what.c_str());
    std::abort();
}

// Pitch class of a note name such as "C#" or "Bb"; `used` tells how many
// characters it took.
int pitchClass(const std::string& text, size_t& used) {
    static const int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') badScore("note name '" + text + "'");
    int pc = kNatural[text[0] - 'A'];
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pc += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return (pc + 12) % 12;
}

// Stronger on the beat, softer off it, which is what makes a march lilt.
double accentFor(double step) {
    const int inBar = static_cast<int>(step) % kStepsPerBar;
    if (inBar == 0) return 1.0;
    if (inBar % 4 == 0) return 0.88;
    return 0.74;
}

// Appends a melody written in the token notation, starting at `step`.
void addMelody(std::vector<Note>& out, const char* text, double step, double level) {
    std::istringstream in(text);
    std::string token;
    double barStart = step;
    while (in >> token) {
        if (token == "|") {
            if (step - barStart != kStepsPerBar) badScore("bar of wrong length before '|'");
            barStart = step;
            continue;
        }
        const size_t colon = token.find(':');
        if (colon == std::string::npos) badScore("token '" + token + "'");
        const double length = std::atof(token.c_str() + colon + 1);
        const std::string name = token.substr(0, colon);
        if (name != "r") {
            size_t used = 0;
            const int pc = pitchClass(name, used);
            const int octave = std::atoi(name.c_str() + used);
            out.push_back({step, length, (octave + 1) * 12 + pc, level * accentFor(step)});
        }
        step += length;
    }
    if (step - barStart != kStepsPerBar) badScore("last bar of wrong length");
}

struct Chord {
    int root;   // pitch class
    bool minor;
    bool has(int pc) const {
        const int interval = (pc - root + 12) % 12;
        return interval == 0 || interval == 7 || interval == (minor ? 3 : 4);
    }
};

std::vector<Chord> chords() {
    std::vector<Chord> out;
    std::istringstream in(kChords);
    std::string name;
    while (in >> name) {
        size_t used = 0;
        const int root = pitchClass(name, used);
        out.push_back({root, name.size() > used && name[used] == 'm'});
    }
    if (out.size() != kBars) badScore("need one chord per bar");
    return out;
}

Chord chordAt(double step) {
    static const std::vector<Chord> all = chords();
    return all[static_cast<size_t>(step / kStepsPerBar) % kBars];
}

// The lowest note of the chord's root in the bass register (D2 to C#3).
int bassRoot(const Chord& c) {
    const int m = 36 + c.root;
    return m < 38 ? m + 12 : m;
}

// Bass figures: semitones above the root and lengths in sixteenths.
struct BassStep {
    int interval;
    double length;
};
const std::vector<BassStep> kDriving = {{0, 2}, {0, 2}, {12, 2}, {0, 2}, {7, 2}, {0, 2}, {12, 2}, {7, 2}};
const std::vector<BassStep> kWalking = {{0, 4}, {7, 4}, {12, 4}, {7, 4}};
const std::vector<BassStep> kMarching = {{0, 3}, {0, 1}, {7, 4}, {0, 3}, {0, 1}, {12, 4}};

const std::vector<BassStep>& bassFigureForBar(int bar) {
    if (bar >= 8 && bar < 16) return kWalking;
    if (bar >= 24 && bar < 28) return kMarching;
    return kDriving;
}

}  // namespace

std::vector<Note> leadNotes() {
    std::vector<Note> out;
    addMelody(out, kThemeA, 0 * kStepsPerBar, 0.9);
    addMelody(out, kThemeB, 8 * kStepsPerBar, 0.95);
    addMelody(out, kThemeA, 16 * kStepsPerBar, 1.0);
    addMelody(out, kThemeC, 24 * kStepsPerBar, 0.9);
    return out;
}

std::vector<Note> harmonyNotes() {
    std::vector<Note> theme;
    addMelody(theme, kThemeA, 16 * kStepsPerBar, 0.85);
    // The second voice takes the nearest chord tone at least a minor third
    // below the tune, so the two always agree with the harmony.
    std::vector<Note> out;
    for (const Note& n : theme) {
        const Chord c = chordAt(n.step);
        for (int m = n.midi - 3; m > n.midi - 10; --m) {
            if (c.has(m % 12)) {
                out.push_back({n.step, n.length, m, n.velocity});
                break;
            }
        }
    }
    return out;
}

std::vector<Note> bassNotes() {
    std::vector<Note> out;
    for (int bar = 0; bar < kBars; ++bar) {
        double step = bar * kStepsPerBar;
        const int root = bassRoot(chordAt(step));
        for (const BassStep& b : bassFigureForBar(bar)) {
            out.push_back({step, b.length, root + b.interval, accentFor(step)});
            step += b.length;
        }
    }
    return out;
}

std::vector<Note> padNotes() {
    std::vector<Note> out;
    for (int bar = 0; bar < kBars; ++bar) {
        const double step = bar * kStepsPerBar;
        const Chord c = chordAt(step);
        // Quieter under the first theme so the sections differ in weight.
        const double level = bar < 8 ? 0.55 : 0.85;
        for (int m = 55; m < 67; ++m)
            if (c.has(m % 12)) out.push_back({step, kStepsPerBar, m, level});
    }
    return out;
}

}  // namespace music
}  // namespace snd
