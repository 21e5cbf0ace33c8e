// Writing RIFF WAVE PCM files, 8-bit unsigned or 16-bit signed little-endian.
#pragma once

#include <string>
#include <vector>

namespace snd {

struct Wave {
    int rate = 22050;
    int channels = 1;
    int bits = 16;                 // 8 or 16
    std::vector<double> samples;   // interleaved, nominal range [-1, 1]
};

// Converts to the wave's sample width (rounding; values outside [-1, 1]
// are clipped, which the generators avoid by normalising first) and writes
// a 44-byte-header PCM file. Returns false if the file cannot be written.
bool writeWav(const Wave& wave, const std::string& path);

// Scales the samples so that the largest magnitude is `peak` (< 1).
void normalise(Wave& wave, double peak);

// Number of samples (per channel) for a length in seconds at a rate.
int sampleCount(double seconds, int rate);

}  // namespace snd
