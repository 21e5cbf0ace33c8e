// Frame pacing on a fake clock: only the time the clock is told to sleep
// passes, plus what each test says a frame's work takes.
#include <gtest/gtest.h>

#include <vector>

#include "shell/framePace.h"
#include "shell/missionLoop.h"

namespace {

Uint32 fakeNow = 0;
std::vector<Uint32> sleeps;
// How much longer than asked every sleep lasts, as a real one may.
Uint32 oversleep = 0;

Uint32 readFakeClock() { return fakeNow; }
void sleepOnFakeClock(Uint32 milliseconds) {
    sleeps.push_back(milliseconds);
    fakeNow += milliseconds + oversleep;
}
constexpr Clock fakeClock = {readFakeClock, sleepOnFakeClock};

class FramePace : public ::testing::Test {
protected:
    void SetUp() override {
        fakeNow = 5000;
        sleeps.clear();
        oversleep = 0;
    }
    // A frame whose work takes `work` ms, then its wait; returns the sleep.
    Uint32 frame(Pacing pacing, Uint32 setting, Uint32 work) {
        fakeNow += work;
        return waitForFrame(pace, pacing, setting, fakeClock);
    }
    // A frame that starts the count: late (the pace has never run), so it
    // does not sleep and the next frame starts now.
    void firstFrame(Pacing pacing, Uint32 setting) { ASSERT_EQ(frame(pacing, setting, 0), 0u); }

    Pace pace{};
};

TEST_F(FramePace, SteadyFrameSleepsOnlyWhatIsLeftOfThePeriod) {
    firstFrame(Pacing::steadyPeriod, 30);
    EXPECT_EQ(frame(Pacing::steadyPeriod, 30, 4), 26u);
    EXPECT_EQ(fakeNow, 5030u) << "the next frame starts one period after this one";
    EXPECT_EQ(frame(Pacing::steadyPeriod, 30, 29), 1u);
    EXPECT_EQ(fakeNow, 5060u);
}

TEST_F(FramePace, LateFrameDoesNotSleepAndTheNextStartsAtOnceWithoutCatchingUp) {
    firstFrame(Pacing::steadyPeriod, 30);
    EXPECT_EQ(frame(Pacing::steadyPeriod, 30, 35), 0u);
    EXPECT_EQ(frame(Pacing::steadyPeriod, 30, 30), 0u) << "exactly one period of work: no sleep either";
    // The next frame's period counts from its own start, 5065: a short
    // frame gets its full period, not one shortened to make up for the
    // late ones.
    EXPECT_EQ(frame(Pacing::steadyPeriod, 30, 4), 26u);
    EXPECT_EQ(fakeNow, 5095u);
}

TEST_F(FramePace, SleepsThatRunOverStillAverageOutAtThePeriod) {
    oversleep = 1;
    firstFrame(Pacing::steadyPeriod, 30);
    const Uint32 start = fakeNow;
    for (int i = 0; i < 300; ++i) frame(Pacing::steadyPeriod, 30, 4);
    // The period's end, not the sleep's, starts the next frame; only the
    // last sleep's extra millisecond is left over.
    EXPECT_EQ(fakeNow - start, 300u * 30u + 1u);
    EXPECT_EQ(sleeps[1], 25u) << "a sleep that ran 1 ms over is taken off the next one";
}

TEST_F(FramePace, SleepThatRunsOverByAWholePeriodMakesALateFrame) {
    firstFrame(Pacing::steadyPeriod, 30);
    oversleep = 45;
    EXPECT_EQ(frame(Pacing::steadyPeriod, 30, 4), 26u);  // ends at 5075
    oversleep = 0;
    EXPECT_EQ(frame(Pacing::steadyPeriod, 30, 4), 26u) << "counted from 5075, not from the missed period's end";
}

TEST_F(FramePace, FixedDelaySleepsTheSameWhateverTheWorkTook) {
    for (Uint32 work : {0u, 4u, 35u, 200u}) EXPECT_EQ(frame(Pacing::fixedDelay, 25, work), 25u) << work;
    EXPECT_EQ(sleeps, (std::vector<Uint32>{25, 25, 25, 25}));
}

TEST_F(FramePace, SettingOfZeroNeverSleeps) {
    for (Pacing pacing : {Pacing::fixedDelay, Pacing::steadyPeriod})
        for (Uint32 work : {0u, 4u, 35u}) EXPECT_EQ(frame(pacing, 0, work), 0u);
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(FramePace, SteadyPeriodHoldsAcrossTheClocksWrap) {
    fakeNow = 0xFFFFFFF0u;
    firstFrame(Pacing::steadyPeriod, 30);
    EXPECT_EQ(frame(Pacing::steadyPeriod, 30, 20), 10u) << "20 ms of work across the wrap";
    EXPECT_EQ(fakeNow, 0xFFFFFFF0u + 30u);
}

TEST_F(FramePace, ResultsPassesAreShorterThanMissionFrames) {
    firstFrame(Pacing::steadyPeriod, resultsPassPeriod);
    EXPECT_EQ(frame(Pacing::steadyPeriod, resultsPassPeriod, 1), resultsPassPeriod - 1);
}

// The build's own way: the handheld's fixed 25 ms, a desktop's steady 30 ms.
TEST(BuildPacing, StandardSettingMatchesTheBuildsPacing) {
#if HTL_STEADY_PACE
    EXPECT_EQ(buildPacing, Pacing::steadyPeriod);
    EXPECT_EQ(standardFrameDelay, 30u);
#else
    EXPECT_EQ(buildPacing, Pacing::fixedDelay);
    EXPECT_EQ(standardFrameDelay, 25u);
#endif
}

}  // namespace
