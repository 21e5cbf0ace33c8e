// The volume buttons moving music and effects together, on the real mixer.
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include "audio/music.h"
#include "audio/sound.h"
#include "audio/sounds.h"
#include "support/game_fixture.h"

namespace {

// Checks volumes by asking SDL_mixer what it holds rather than relying on the game's own level
// variables. The set-up puts both levels at 64 but leaves the mixer at its full 128, so a test can
// see when a button press carries the levels over to the music and the chunks. The expected
// numbers follow from steps of 4, held between 0 and 128.
class Volume : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        musicLevel = 64;
        effectsLevel = 64;
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        for (Mix_Chunk* chunk : chunks()) Mix_VolumeChunk(chunk, MIX_MAX_VOLUME);
    }
    static std::vector<Mix_Chunk*> chunks() { return {shotSound, vehicleDestroyedSound, soldierDeathSound, explosionSound}; }

    // The volume the mixer itself holds for the music and every sound.
    void expectMixerAt(int level) {
        // An argument of -1 reads the volume without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), level);
        for (Mix_Chunk* chunk : chunks()) EXPECT_EQ(Mix_VolumeChunk(chunk, -1), level);
    }
};

TEST_F(Volume, FullUntilTheFirstPress) {
    ASSERT_NE(shotSound, nullptr);
    expectMixerAt(128);
    volumeUp();
    // 64 + 4: the press counts from the stored level, not from the mixer's 128, so the first press
    // up lowers the volume.
    expectMixerAt(68);
}

TEST_F(Volume, SixteenPressesUpReachTheTopAndStayThere) {
    for (int i = 0; i < 16; ++i) volumeUp();
    expectMixerAt(128);
    EXPECT_EQ(musicLevel, 128);
    volumeUp();
    volumeUp();
    expectMixerAt(128);
    EXPECT_EQ(effectsLevel, 128);
}

TEST_F(Volume, SixteenPressesDownSilenceAndOneUpGivesFour) {
    volumeDown();
    expectMixerAt(60);
    for (int i = 0; i < 15; ++i) volumeDown();
    expectMixerAt(0);
    volumeDown();
    expectMixerAt(0);
    EXPECT_EQ(musicLevel, 0);
    volumeUp();
    expectMixerAt(4);
}

TEST_F(Volume, RestartedMusicKeepsTheLevel) {
    for (int i = 0; i < 5; ++i) volumeDown();
    startMusic();
    stopMusic();
    startMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // 64 - 5 * 4 = 44.
    EXPECT_EQ(Mix_VolumeMusic(-1), 44);
}

TEST_F(Volume, NinthSoundIsNotHeardWhileEightPlay) {
    for (int i = 0; i < 8; ++i) playSound(explosionSound);
    EXPECT_EQ(Mix_Playing(-1), 8);
    playSound(shotSound);
    EXPECT_EQ(Mix_Playing(-1), 8);
    // Channels belong to the mixer, not to the test, so explosions left playing could spoil a
    // later count.
    Mix_HaltChannel(-1);
}

TEST_F(Volume, MissingChunkOrMusicPlaysNothing) {
    playSound(nullptr);
    EXPECT_EQ(Mix_Playing(-1), 0);
    Mix_FreeMusic(musicTrack);
    musicTrack = nullptr;
    startMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
