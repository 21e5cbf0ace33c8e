// The results screen's rest between two moves of its banner, on a fake
// clock whose sleeps an input may end early: the screen must show every
// picture of the banner at the pass and the time a desktop's screen, which
// runs every 8 ms pass, shows it, and take an input at the pass whose time
// came after it.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "shell/framePace.h"
#include "shell/resultsBanner.h"
#include "shell/resultsRest.h"

namespace {

constexpr Uint32 period = resultsPassPeriod;
constexpr Uint32 opened = 1000;

Uint32 fakeNow = 0;
Uint32 inputAt = 0;     // when an input ends the sleep it falls in; 0: none
Uint32 oversleep = 0;   // how much longer than asked a sleep lasts
int sleepsTaken = 0;

Uint32 readFakeClock() { return fakeNow; }
void sleepOnFakeClock(Uint32 milliseconds) {
    ++sleepsTaken;
    const Uint32 end = fakeNow + milliseconds + oversleep;
    if (inputAt > fakeNow && inputAt < end) {
        fakeNow = inputAt;
        inputAt = 0;
    } else {
        fakeNow = end;
    }
}
constexpr Clock fakeClock = {readFakeClock, sleepOnFakeClock};

struct Move {
    uint32_t pass;
    Uint32 time;
    int x, y;
    bool operator==(const Move& other) const {
        return pass == other.pass && time == other.time && x == other.x && y == other.y;
    }
};

void PrintTo(const Move& move, std::ostream* out) {
    *out << "pass " << move.pass << " at " << move.time << " ms to (" << move.x << ", " << move.y << ")";
}

// Two whole bobs of the banner: 2 pi / 0.003 is about 2,100 passes.
constexpr uint32_t passesWatched = 4200;

// A desktop's screen: a pass every period, each a banner step.
std::vector<Move> movesPassByPass() {
    std::vector<Move> moves;
    float t = 0;
    BannerPosition shown{-1, -1};
    for (uint32_t pass = 1; pass <= passesWatched; ++pass) {
        t = nextBannerTime(t);
        const BannerPosition banner = bannerPosition(t);
        if (banner.x != shown.x || banner.y != shown.y) moves.push_back({pass, opened + (pass - 1) * period, banner.x, banner.y});
        shown = banner;
    }
    return moves;
}

class ResultsRest : public ::testing::Test {
protected:
    void SetUp() override {
        fakeNow = opened;
        inputAt = 0;
        oversleep = 0;
        sleepsTaken = 0;
        schedule = PassSchedule{opened};
    }
    // The first pass, then rests: the banner's time after `passes` passes.
    float passAndRest(uint32_t& passes) {
        passes = 1;
        float t = nextBannerTime(0);
        const uint32_t quiet = restUntilBannerMoves(schedule, t, period, fakeClock);
        for (uint32_t i = 0; i <= quiet; ++i) t = nextBannerTime(t);
        passes += quiet + 1;
        return t;
    }

    PassSchedule schedule{};
};

TEST_F(ResultsRest, ShowsEveryPictureOfTheBannerAtTheDesktopsPassAndTime) {
    std::vector<Move> moves;
    float t = 0;
    uint32_t quiet = 0;
    BannerPosition shown{-1, -1};
    for (uint32_t pass = 0; pass < passesWatched;) {
        for (uint32_t i = 0; i <= quiet; ++i) t = nextBannerTime(t);
        pass += quiet + 1;
        const BannerPosition banner = bannerPosition(t);
        if (pass <= passesWatched && (banner.x != shown.x || banner.y != shown.y))
            moves.push_back({pass, fakeNow, banner.x, banner.y});
        shown = banner;
        quiet = restUntilBannerMoves(schedule, t, period, fakeClock);
    }
    const std::vector<Move> expected = movesPassByPass();
    EXPECT_EQ(moves, expected);
    // A wake for each move, and one at the end of each longest rest at most.
    EXPECT_LE(sleepsTaken, static_cast<int>(expected.size() + passesWatched / longestBannerRest + 1));
    EXPECT_LT(sleepsTaken, static_cast<int>(passesWatched / 25)) << "it woke about every pass";
}

TEST_F(ResultsRest, AnInputEndsTheRestAfterThePassesWhoseTimeHadCome) {
    // Five passes' time and 3 ms more: five passes went by, the sixth runs
    // now, and the seventh keeps its place on the schedule.
    inputAt = opened + 5 * period + 3;
    const float t = nextBannerTime(0);
    EXPECT_EQ(restUntilBannerMoves(schedule, t, period, fakeClock), 5u);
    EXPECT_EQ(fakeNow, opened + 5 * period + 3);
    EXPECT_EQ(schedule.lastPass, opened + 6 * period);
}

TEST_F(ResultsRest, AnInputWithinThePeriodLetsNoPassGoBy) {
    inputAt = opened + 2;
    EXPECT_EQ(restUntilBannerMoves(schedule, nextBannerTime(0), period, fakeClock), 0u);
    EXPECT_EQ(schedule.lastPass, opened + period);
    // The next rest counts from that pass, ahead of the clock.
    uint32_t quiet = restUntilBannerMoves(schedule, nextBannerTime(nextBannerTime(0)), period, fakeClock);
    EXPECT_EQ(fakeNow, opened + period * (quiet + 2));
}

TEST_F(ResultsRest, AfterAnInputTheBannerStillMovesAtTheDesktopsPass) {
    const uint32_t firstMove = movesPassByPass()[1].pass;
    inputAt = opened + 7 * period + 1;
    uint32_t passes = 0;
    float t = passAndRest(passes);
    ASSERT_EQ(passes, 9u) << "seven passes went by and the eighth ran at the input";
    const uint32_t quiet = restUntilBannerMoves(schedule, t, period, fakeClock);
    for (uint32_t i = 0; i <= quiet; ++i) t = nextBannerTime(t);
    EXPECT_EQ(passes + quiet + 1, firstMove);
    EXPECT_EQ(fakeNow, opened + (firstMove - 1) * period);
    EXPECT_NE(bannerPosition(t).y, bannerPosition(nextBannerTime(0)).y);
}

TEST_F(ResultsRest, ASleepThatRanLongStartsTheScheduleAnewWithoutCatchingUp) {
    oversleep = 60000;  // the page hidden for a minute
    const float t = nextBannerTime(0);
    const uint32_t still = passesBannerStays(t, longestBannerRest);
    EXPECT_EQ(restUntilBannerMoves(schedule, t, period, fakeClock), still);
    EXPECT_EQ(schedule.lastPass, fakeNow);
}

TEST(BannerStillness, CountsThePassesBeforeTheBannerMovesWithinTheLimit) {
    float t = nextBannerTime(0);
    const uint32_t still = passesBannerStays(t, longestBannerRest);
    const BannerPosition first = bannerPosition(t);
    for (uint32_t i = 0; i < still; ++i) {
        t = nextBannerTime(t);
        ASSERT_EQ(bannerPosition(t).y, first.y) << "pass " << i;
    }
    EXPECT_NE(bannerPosition(nextBannerTime(t)).y, first.y);
    EXPECT_EQ(passesBannerStays(nextBannerTime(0), 3), 3u);
}

}  // namespace
