#include "support/game_fixture.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/loadAssets.h"
#include "audio/sounds.h"
#include "battle/state.h"
#include "graphics/battlefield.h"
#include "graphics/text.h"
#include "platform/files.h"
#include "shell/hud.h"
#include "support/events.h"
#include "support/files.h"
#include "support/pictures.h"

namespace testing_support {

void GameTest::SetUp() {
    ScreenTest::SetUp();
    char here[PATH_MAX];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    previousDir = here;
    // mkdtemp writes the final name over the X's, so this has to be a writable array, not a
    // pointer to a literal.
    char pattern[] = "/tmp/holdtheline-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    workDir = pattern;
    ASSERT_EQ(chdir(workDir.c_str()), 0);
    // Both variables are set before loadAssets runs, and they stay set after the test; the next
    // SetUp overwrites them.
    setenv("XDG_DATA_HOME", workDir.c_str(), 1);
    setenv("HTL_DATA_DIR", sourcePath("data").c_str(), 1);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128), 0) << Mix_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    smallFont = TTF_OpenFont(sourcePath("data/comic.ttf").c_str(), 11);
    largeFont = TTF_OpenFont(sourcePath("data/comic.ttf").c_str(), 14);
    ASSERT_NE(smallFont, nullptr);
    ASSERT_NE(largeFont, nullptr);
    loadAssets();
    // The handheld looks for the music only in the working directory, which is empty.
    if (!musicTrack) musicTrack = Mix_LoadMUS(sourcePath("data/music/pista2.ogg").c_str());
}

void GameTest::TearDown() {
    Mix_HaltMusic();
    Mix_FreeMusic(musicTrack);
    musicTrack = nullptr;
    for (Mix_Chunk** sound : {&shotSound, &vehicleDestroyedSound, &soldierDeathSound, &explosionSound}) {
        Mix_FreeChunk(*sound);
        *sound = nullptr;
    }
    // What the mission start made from the fonts and the tile sheet goes
    // with them.
    releaseHudTexts();
    releaseBattlefield();
    TTF_CloseFont(smallFont);
    TTF_CloseFont(largeFont);
    smallFont = largeFont = nullptr;
    TTF_Quit();
    Mix_CloseAudio();
    // Each resident picture is freed once, through the record that loaded it.
    for (Actor* record : {&battle.crosshair, &battle.jeep, &battle.tank, &soldierSheet, &tileSheet, &artilleryIcon,
                          &hudBarImage, &missionCompleteBanner, &smallExplosionSheet, &largeExplosionSheet})
        freeImage(*record);
    chdir(previousDir.c_str());
    std::filesystem::remove_all(workDir);
    ScreenTest::TearDown();
}

std::vector<unsigned char> GameTest::storedBest() const {
    std::ifstream file(bestScorePath(), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The array of five fits a literal of four characters and its closing zero: "\1\0\0\0" stores 01
// 00 00 00, and the closing zero is not written.
void GameTest::storeBest(const char (&bytes)[5]) const {
    std::filesystem::create_directories(std::filesystem::absolute(bestScorePath()).parent_path());
    std::ofstream(bestScorePath(), std::ios::binary).write(bytes, 4);
}

void GameTest::expectTextAt(TTF_Font* font, int x, int y, const char* text) {
    const SDL_Color black = {0, 0, 0, 0};
    SDL_Surface* rendered = TTF_RenderUTF8_Solid(font, text, black);
    ASSERT_NE(rendered, nullptr) << text;
    int ink = 0, wrong = 0;
    for (int j = 0; j < rendered->h; ++j)
        for (int i = 0; i < rendered->w; ++i) {
            // A solid rendering has 8-bit pixels with 0 as the background, so what stands behind
            // the text on the screen is not compared.
            if (static_cast<const Uint8*>(rendered->pixels)[j * rendered->pitch + i] == 0) continue;
            if (x + i >= screenWidth || y + j >= screenHeight) continue;
            ++ink;
            if (colourAt(screen, x + i, y + j) != Colour{0, 0, 0}) ++wrong;
        }
    SDL_FreeSurface(rendered);
    // Pixels beyond the right or bottom edge are skipped, so without this check a text wholly off
    // the screen would pass.
    EXPECT_GT(ink, 0) << text;
    EXPECT_EQ(wrong, 0) << "\"" << text << "\" is not at (" << x << ", " << y << ")";
}

}  // namespace testing_support
