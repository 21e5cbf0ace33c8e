// The committed sound effects against the catalogue: their RIFF WAVE
// headers read byte by byte, their samples, and SDL_mixer loading them.
#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "assets/catalogue.h"
#include "support/files.h"

namespace assets {
// Names the catalogue entry in test output instead of dumping its bytes.
void PrintTo(const SoundEntry& entry, std::ostream* out) { *out << entry.name; }
}  // namespace assets

namespace {

using assets::SoundEntry;
using testing_support::readLittle16;
using testing_support::readLittle32;

// Fields stay 0 when their chunk is not found; `dataOffset` counts from the start of the file.
struct WaveFile {
    int format = 0, channels = 0, rate = 0, bits = 0;
    size_t dataOffset = 0, dataBytes = 0;
};

// Walks the RIFF chunks; fails the test on a malformed file.
WaveFile parseWave(const std::vector<uint8_t>& bytes) {
    WaveFile wave;
    EXPECT_GE(bytes.size(), 44u);
    // The expectation above records a failure but does not stop, so this return keeps the reads
    // below inside the buffer. 44 bytes is a RIFF header (12), a plain format chunk (24) and a
    // data header (8).
    if (bytes.size() < 44) return wave;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    // The RIFF size leaves out its own first 8 bytes.
    EXPECT_EQ(readLittle32(bytes, 4), bytes.size() - 8);
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        const size_t size = readLittle32(bytes, at + 4);
        if (id == "fmt ") {
            wave.format = readLittle16(bytes, at + 8);
            wave.channels = readLittle16(bytes, at + 10);
            wave.rate = static_cast<int>(readLittle32(bytes, at + 12));
            // The byte rate and block alignment at offsets 16 and 20 are skipped.
            wave.bits = readLittle16(bytes, at + 22);
        } else if (id == "data") {
            wave.dataOffset = at + 8;
            wave.dataBytes = size;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    EXPECT_LE(wave.dataOffset + wave.dataBytes, bytes.size());
    return wave;
}

// Sample i of a mono file, scaled to [-1, 1].
double sampleAt(const std::vector<uint8_t>& bytes, const WaveFile& wave, size_t i) {
    // 8-bit samples are unsigned around 128, so 0 gives -1.0 and 255 about 0.992. 16-bit ones are
    // signed, hence the cast below: 65535 must read as -1.
    if (wave.bits == 8) return (bytes[wave.dataOffset + i] - 128) / 128.0;
    return static_cast<int16_t>(readLittle16(bytes, wave.dataOffset + 2 * i)) / 32768.0;
}

class SoundFile : public ::testing::TestWithParam<SoundEntry> {
protected:
    void SetUp() override {
        path = testing_support::sourcePath("assets/sounds/" + std::string(GetParam().name) + ".wav");
        bytes = testing_support::readFile(path);
        ASSERT_FALSE(bytes.empty()) << path;
        wave = parseWave(bytes);
        ASSERT_GT(wave.dataBytes, 0u);
        // Samples per channel: 22050 bytes of 16-bit mono make 11025.
        samples = wave.dataBytes / (wave.bits / 8) / wave.channels;
    }

    std::string path;
    std::vector<uint8_t> bytes;
    WaveFile wave;
    size_t samples = 0;
};

TEST_P(SoundFile, HasTheCataloguedFormat) {
    EXPECT_EQ(wave.format, 1) << "PCM";
    EXPECT_EQ(wave.channels, GetParam().channels);
    EXPECT_EQ(wave.rate, GetParam().rate);
    EXPECT_EQ(wave.bits, GetParam().bitsPerSample);
}

TEST_P(SoundFile, LastsTheCataloguedLengthWithinTenMilliseconds) {
    const double milliseconds = 1000.0 * samples / wave.rate;
    EXPECT_NEAR(milliseconds, GetParam().milliseconds, 10.0);
}

TEST_P(SoundFile, NeverReachesFullScale) {
    double loudest = 0;
    for (size_t i = 0; i < samples; ++i) loudest = std::max(loudest, std::fabs(sampleAt(bytes, wave, i)));
    // For 8-bit files this allows bytes 2 to 254.
    EXPECT_LT(loudest, 0.99);
    EXPECT_GT(loudest, 0.25) << "too quiet to be heard over the music";
}

// A sound that lags behind its event feels broken: it must be audible
// (above -30 dBFS) within the first 5 ms.
TEST_P(SoundFile, StartsWithinFiveMilliseconds) {
    const size_t limit = static_cast<size_t>(wave.rate * 0.005);
    // Starting from the sample count makes a file that is never audible fail, unless it is itself
    // within the limit.
    size_t first = samples;
    for (size_t i = 0; i < samples; ++i)
        if (std::fabs(sampleAt(bytes, wave, i)) >= 0.0316) {
            first = i;
            break;
        }
    EXPECT_LE(first, limit);
}

TEST_P(SoundFile, EndsInSilence) {
    // With no samples, `samples - 1` would wrap round to a huge index.
    ASSERT_GT(samples, 0u);
    EXPECT_LT(std::fabs(sampleAt(bytes, wave, samples - 1)), 0.02) << "would click when cut off";
}

TEST_P(SoundFile, LoadsIntoTheGamesMixerFromMemory) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128), 0) << Mix_GetError();
    // The stream reads straight from `bytes` without a copy, so the vector must stay unchanged
    // until the stream is closed.
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 leaves the stream open for the test to close itself.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    // Converted to 22050 Hz 16-bit stereo: 4 bytes a sample frame.
    const double expectedBytes = GetParam().milliseconds / 1000.0 * 22050 * 4;
    // Allows 10 ms (882 bytes) plus 64 bytes: a 500 ms sound should give 44100 bytes, give or take
    // 946.
    EXPECT_NEAR(chunk->alen, expectedBytes, 0.01 * 22050 * 4 + 64);
    Mix_FreeChunk(chunk);
    SDL_RWclose(stream);
    Mix_CloseAudio();
    SDL_Quit();
}

// Catalogue names become test names, so they must be unique and hold only letters, digits and
// underscores.
std::string entryName(const ::testing::TestParamInfo<SoundEntry>& info) { return std::string(info.param.name); }

// Runs over the whole catalogue, so a new entry is tested as soon as it is added and needs its
// .wav file.
INSTANTIATE_TEST_SUITE_P(Catalogue, SoundFile, ::testing::ValuesIn(assets::soundCatalogue), entryName);

}  // namespace
