// The music file: an Ogg Vorbis loop of 45 to 120 seconds, small enough to
// ship, that SDL_mixer opens and that loops without a click.
#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "support/files.h"

namespace {

using testing_support::readLittle32;
using testing_support::readLittle64;

const std::string musicPath = testing_support::sourcePath(std::string("data/") + assets::musicFile);

class MusicFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST(MusicFileBytes, IsAnOggVorbisStreamOfFortyFiveToOneHundredTwentySeconds) {
    const std::vector<uint8_t> bytes = testing_support::readFile(musicPath);
    ASSERT_GT(bytes.size(), 58u) << musicPath;
    EXPECT_LE(bytes.size(), 1500000u);
    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
    // The first page holds the Vorbis identification packet alone.
    const size_t packet = 27 + bytes[26];
    ASSERT_EQ(bytes[packet], 1);
    ASSERT_EQ(std::string(bytes.begin() + packet + 1, bytes.begin() + packet + 7), "vorbis");
    const uint32_t rate = readLittle32(bytes, packet + 12);
    ASSERT_GT(rate, 0u);
    // The last page's granule position is the stream's length in samples.
    size_t lastPage = 0;
    for (size_t at = 0; at + 27 <= bytes.size(); ++at)
        if (bytes[at] == 'O' && bytes[at + 1] == 'g' && bytes[at + 2] == 'g' && bytes[at + 3] == 'S') lastPage = at;
    const double seconds = static_cast<double>(readLittle64(bytes, lastPage + 6)) / rate;
    EXPECT_GE(seconds, 45.0);
    EXPECT_LE(seconds, 120.0);
}

TEST_F(MusicFile, OpensAndPlaysInTheGamesMixer) {
    Mix_Music* music = Mix_LoadMUS(musicPath.c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    Mix_HaltMusic();
    Mix_FreeMusic(music);
}

// When the loop wraps, the last sample runs into the first; a jump there far
// larger than the music's own steps is heard as a click.
TEST_F(MusicFile, LoopsWithoutAJumpAtTheSeam) {
    Mix_Chunk* decoded = Mix_LoadWAV(musicPath.c_str());
    ASSERT_NE(decoded, nullptr) << Mix_GetError();
    const auto* samples = reinterpret_cast<const int16_t*>(decoded->abuf);
    const size_t frames = decoded->alen / 4;
    ASSERT_GT(frames, 22050u * 45);
    for (int channel = 0; channel < 2; ++channel) {
        std::vector<int> steps;
        for (size_t i = 1; i < frames; ++i)
            steps.push_back(std::abs(samples[2 * i + channel] - samples[2 * (i - 1) + channel]));
        std::sort(steps.begin(), steps.end());
        const int typicalLargeStep = steps[steps.size() * 99 / 100];
        const int seam = std::abs(samples[channel] - samples[2 * (frames - 1) + channel]);
        EXPECT_LE(seam, typicalLargeStep) << "channel " << channel;
    }
    Mix_FreeChunk(decoded);
}

}  // namespace
