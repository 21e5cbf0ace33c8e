/*
 * Turns floating-point samples into a complete PCM file image in memory, then writes it with a
 * single call. The header comes first, its sizes worked out from the sample count, followed by the
 * converted samples. Multi-byte fields go through put16 and put32, so byte order does not depend
 * on the machine.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace snd {
namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

// Rounds because a product such as 0.26 * 8000 may land just under the whole number.
int sampleCount(double seconds, int rate) { return static_cast<int>(std::lround(seconds * rate)); }

void normalise(Wave& wave, double peak) {
    double most = 0;
    for (double s : wave.samples) most = std::max(most, std::fabs(s));
    // Silent or empty waves stay as they are, avoiding a division by zero.
    if (most <= 0) return;
    for (double& s : wave.samples) s *= peak / most;
}

bool writeWav(const Wave& wave, const std::string& path) {
    const uint32_t bytesPerSample = static_cast<uint32_t>(wave.bits / 8);
    const uint32_t dataBytes = static_cast<uint32_t>(wave.samples.size()) * bytesPerSample;
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts everything after these first 8 bytes: 44 - 8 = 36, plus the data.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<uint32_t>(wave.channels));
    put32(out, static_cast<uint32_t>(wave.rate));
    // Bytes per second: 16-bit stereo at 22050 Hz gives 88200.
    put32(out, static_cast<uint32_t>(wave.rate * wave.channels) * bytesPerSample);
    put16(out, static_cast<uint32_t>(wave.channels) * bytesPerSample);
    put16(out, static_cast<uint32_t>(wave.bits));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (double s : wave.samples) {
        double v = std::clamp(s, -1.0, 1.0);
        if (wave.bits == 8) {
            // Unsigned samples centre on 128, so -1, 0 and 1 become 1, 128 and 255.
            out.push_back(static_cast<uint8_t>(std::lround(128 + v * 127)));
        } else {
            put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
        }
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace snd
