// The check as a library: many recorded games in one process, good and bad
// in any order, each verdict as the first would be, and nothing of SDL's
// video or audio ever started.
#include <SDL.h>

#include <gtest/gtest.h>

#include <string>

#include "replay/file.h"
#include "shell/check.h"
#include "support/recorded_games.h"

namespace {

using testing_support::Bytes;
using testing_support::testGame;

CheckVerdict check(const Bytes& bytes, const char* name = "game.htlgame") {
    return checkRecordedGame(bytes.data(), bytes.size(), name);
}

TEST(CheckLibrary, EveryTestGameEndsAsRecordedTwiceInOneProcess) {
    for (const char* name : {"mission1", "mission2", "mission3", "mission4"}) {
        const Bytes game = testGame(name);
        const replay::Trailer& trailer = replay::checkRecording(game.data(), game.size()).trailer;
        const CheckVerdict first = check(game), second = check(game);
        for (const CheckVerdict& verdict : {first, second}) {
            EXPECT_EQ(verdict.status, 0) << name << ": " << verdict.message;
            EXPECT_EQ(verdict.message, "") << name;
            EXPECT_EQ(verdict.frames, trailer.frames) << name;
            EXPECT_EQ(verdict.score, trailer.score) << name;
            EXPECT_EQ(verdict.totalScore, trailer.totalScore) << name;
        }
        EXPECT_EQ(second.bestTotal, first.bestTotal) << name;
        EXPECT_GE(first.bestTotal, trailer.totalScore) << name << ": the total at the end is one the game saved";
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "the check started none of SDL";
}

// A refused game and one that goes astray leave nothing behind for the next.
TEST(CheckLibrary, BadGamesBetweenGoodOnesChangeNothingForThem) {
    const Bytes good = testGame("mission2");
    const CheckVerdict before = check(good);
    ASSERT_EQ(before.status, 0) << before.message;

    const CheckVerdict refused = check(Bytes{'h', 'e', 'l', 'l', 'o'}, "hello.htlgame");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.message, "hello.htlgame is not a recorded game of Hold the Line");
    EXPECT_EQ(check(good).bestTotal, before.bestTotal);

    const CheckVerdict astray = check(testing_support::rewritten(good, testing_support::MoveThePointer{}), "moved");
    EXPECT_EQ(astray.status, 3);
    EXPECT_EQ(astray.message.rfind("moved: the game played back differs from the recording", 0), 0u) << astray.message;

    const CheckVerdict after = check(good);
    EXPECT_EQ(after.status, 0) << after.message;
    EXPECT_EQ(after.frames, before.frames);
    EXPECT_EQ(after.totalScore, before.totalScore);
    EXPECT_EQ(after.bestTotal, before.bestTotal);
}

}  // namespace
