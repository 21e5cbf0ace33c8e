// Briefings, results and game over, driven by real events in SDL's queue.
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "assets/loadAssets.h"
#include "audio/sounds.h"
#include "battle/events.h"
#include "battle/state.h"
#include "graphics/text.h"
#include "platform/buttons.h"
#include "shell/bestScore.h"
#include "shell/resultsBanner.h"
#include "shell/screens.h"
#include "shell/texts.h"
#include "support/events.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

namespace {

using testing_support::pressButton;

class Screens : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        battle.stage = Stage::mission1;
        battle.score = battle.totalScore = bestScore = 0;
        battle.missionComplete = battle.leaveMission = 0;
        bestScoreLoaded = false;
    }
};

TEST_F(Screens, BriefingShowsTheMissionsTitleAndLines) {
    for (int mission = 1; mission <= 4; ++mission) {
        pressButton(buttonX);
        showBriefing(mission);
        // Missions count from 1 and the table from 0, so mission 1 reads briefings[0].
        const shell::Briefing& b = shell::briefings[mission - 1];
        expectTextAt(largeFont, 112, 62, b.title);
        // Body lines are 15 pixels apart: the third one, i = 2, is expected at y = 120.
        for (int i = 0; i < b.lineCount; ++i) expectTextAt(smallFont, b.bodyX, 90 + 15 * i, b.lines[i]);
        expectTextAt(smallFont, 95, 210, "Press X to continue");
    }
}

TEST_F(Screens, XOnTheBriefingStartsTheMissionWithItsStartValues) {
    const struct { int mission, countdown, crosshairX, scrollX, maxX; } cases[] = {
        {1, 120, 270, 0, 304}, {2, 240, 330, 0, 464}, {3, 300, 390, 320, 784}, {4, 777, 530, 0, 1024},
    };
    for (const auto& c : cases) {
        battle.countdown = 777;  // mission 4 leaves it alone
        battle.artilleryReady = 1;
        battle.spawningStopped = 1;
        battle.leaveMission = 1;
        battle.score = 12;
        battle.scrollY = 3;
        battle.stage = Stage::gameOver;
        pressButton(buttonX);
        showBriefing(c.mission);
        EXPECT_EQ(missionNumber(battle.stage), c.mission);
        EXPECT_EQ(battle.countdown, c.countdown) << c.mission;
        EXPECT_EQ(battle.crosshair.x, c.crosshairX) << c.mission;
        EXPECT_EQ(battle.crosshair.y, 135);
        EXPECT_EQ(battle.crosshair.maxX, c.maxX) << c.mission;
        EXPECT_EQ(battle.scrollX, c.scrollX) << c.mission;
        EXPECT_EQ(battle.scrollY, 0);
        EXPECT_EQ(battle.artilleryReady, 0);
        EXPECT_EQ(battle.spawningStopped, 0);
        EXPECT_EQ(battle.leaveMission, 0);
        EXPECT_EQ(battle.score, 0) << "the set-up ran";
        EXPECT_EQ(Mix_PlayingMusic(), 1) << "the music plays";
    }
}

TEST_F(Screens, BriefingIgnoresEverythingButX) {
    pressButton(buttonStart);
    pressButton(buttonB);
    testing_support::releaseButton(buttonX);
    testing_support::pushQuit();
    pressButton(buttonX);
    battle.countdown = 0;
    showBriefing(2);
    EXPECT_EQ(battle.countdown, 240);
    SDL_Event left;
    EXPECT_EQ(SDL_PollEvent(&left), 0) << "the queue is drained";
}

// Two presses queued together start the mission twice: the set-up runs again.
TEST_F(Screens, TwoQueuedPressesOfXStartTheMissionTwice) {
    pressButton(buttonX);
    pressButton(buttonB);
    pressButton(buttonX);
    battle.score = 0;
    battle.crosshair.x = 0;
    showBriefing(2);
    EXPECT_EQ(battle.crosshair.x, 330);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

// y reaches 105 only where the sine is exactly 1, which no float t gives;
// x is 51 only where the cosine is exactly 1.
TEST_F(Screens, BannerBobsBetweenEightyFiveAndOneHundredFour) {
    // The y values fit 95 + 10 * sin(t) with the fraction cut off: t = 1.0 gives 103.41, so 103,
    // and t = 5.0 gives 85.41, so 85. The rows 0.78 and 0.8 stand on either side of the point
    // where x drops from 50 to 49.
    const struct { float t; int x, y; } cases[] = {
        {0.003f, 50, 95}, {0.78f, 50, 102}, {0.8f, 49, 102}, {1.0f, 49, 103}, {1.5707964f, 49, 104},
        {4.0f, 49, 87},   {5.0f, 49, 85},   {6.0f, 50, 92},
    };
    for (const auto& c : cases) {
        const BannerPosition p = bannerPosition(c.t);
        EXPECT_EQ(p.x, c.x) << c.t;
        EXPECT_EQ(p.y, c.y) << c.t;
    }
}

TEST_F(Screens, ResultsShowTheKillsTheTotalAndTheStoredBest) {
    storeBest("\x2c\x01\x00\x00");  // 300
    battle.score = 25;
    battle.totalScore = 285;
    battle.missionComplete = 1;
    Mix_PlayMusic(musicTrack, -1);
    pressButton(buttonStart);
    showResults();
    expectTextAt(smallFont, 95, 210, "Press START to continue");
    expectTextAt(largeFont, 95, 140, "Best score:");
    expectTextAt(largeFont, 195, 140, "300");
    expectTextAt(largeFont, 95, 160, "Deaths:");
    expectTextAt(largeFont, 195, 160, "25");
    expectTextAt(largeFont, 95, 180, "Total massacre:");
    expectTextAt(largeFont, 205, 180, "310");
    EXPECT_EQ(battle.totalScore, 310);
    EXPECT_EQ(storedBest(), (std::vector<unsigned char>{0x36, 0x01, 0, 0})) << "310 saved on START";
    EXPECT_EQ(battle.missionComplete, 0);
    EXPECT_EQ(missionNumber(battle.stage), 2);
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "the music stops on the results";
}

TEST_F(Screens, ResultsDrawTheBannerAtItsFirstPosition) {
    battle.missionComplete = 1;
    pressButton(buttonStart);
    showResults();
    SDL_Surface* banner = missionCompleteBanner.image;
    ASSERT_NE(banner, nullptr);
    const Uint32 key = SDL_MapRGB(banner->format, 255, 0, 255);
    int compared = 0;
    for (int y = 0; y < banner->h; ++y)
        for (int x = 0; x < banner->w; ++x) {
            if (testing_support::pixelAt(banner, x, y) == key) continue;
            ++compared;
            EXPECT_EQ(testing_support::colourAt(screen, 50 + x, 95 + y), testing_support::colourAt(banner, x, y));
        }
    EXPECT_GT(compared, 1000) << "the banner's lettering is on screen";
}

TEST_F(Screens, ResultsAdvanceTheMissionOncePerQueuedStart) {
    const struct { int from, starts, to; } cases[] = {
        {1, 1, 2}, {2, 1, 3}, {3, 1, 4}, {4, 1, 1}, {1, 2, 3}, {3, 2, 1}, {0, 1, 0}, {7, 2, 7},
    };
    for (const auto& c : cases) {
        battle.stage = static_cast<Stage>(c.from);
        battle.missionComplete = 1;
        battle.leaveMission = 1;
        for (int i = 0; i < c.starts; ++i) pressButton(buttonStart);
        pressButton(buttonX);  // dropped
        showResults();
        EXPECT_EQ(missionNumber(battle.stage), c.to) << c.from << " with " << c.starts << " presses";
        EXPECT_EQ(battle.missionComplete, 0);
        EXPECT_EQ(battle.leaveMission, 0);
    }
}

TEST_F(Screens, GameOverSavesTheBestAndEndsTheRun) {
    storeBest("\x39\x00\x00\x00");  // 57
    battle.stage = Stage::gameOver;
    battle.totalScore = 12;
    Mix_PlayMusic(musicTrack, -1);
    pressButton(buttonB);
    pressButton(buttonStart);
    showGameOver();
    EXPECT_EQ(storedBest(), (std::vector<unsigned char>{57, 0, 0, 0})) << "a smaller total does not replace the best";
    EXPECT_EQ(battle.totalScore, 0);
    EXPECT_EQ(missionNumber(battle.stage), 1);
    EXPECT_EQ(battle.leaveMission, 1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(Screens, ResultsLeadDownTheChainOfMissions) {
    const int cases[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {0, 0}, {5, 5}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(missionNumber(stageAfterResults(static_cast<Stage>(c[0]))), c[1]) << c[0];
}

}  // namespace
