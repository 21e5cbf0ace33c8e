// Parsing frame scripts into actors and playing them tick by tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/animation.h"

namespace {

Actor blankActor() {
    Actor actor{};
    actor.animation.fill(99);  // untouched slots stand out
    return actor;
}

std::vector<int32_t> slots(const Actor& actor, int from, int count) {
    return std::vector<int32_t>(actor.animation.begin() + from, actor.animation.begin() + from + count);
}

TEST(ParseAnimation, ScriptsBecomeFrameListsEndedByMinusOne) {
    const struct { const char* script; std::vector<int32_t> list; } cases[] = {
        {"0, 1, 2", {0, 1, 2, -1}},
        {"0,,1", {0, 1, -1}},          // two commas, no number between
        {" ,7 , 8, ", {7, 8, -1}},     // separators at either end make no token
        {"13", {13, -1}},
        {"-3 +4", {0, 4, -1}},         // a sign is accepted; no frame lies below 0
        {"-1, 2", {0, 2, -1}},         // nor can a script end its list early
        {"5abc, x", {5, 0, -1}},       // conversion stops at a non-digit; no digits gives 0
    };
    for (const auto& c : cases) {
        Actor actor = blankActor();
        parseAnimation(actor, 1, c.script);
        EXPECT_EQ(slots(actor, 5, static_cast<int>(c.list.size())), c.list) << c.script;
        EXPECT_EQ(slots(actor, 0, 5), std::vector<int32_t>(5, 99)) << "action 0 untouched by " << c.script;
    }
}

TEST(ParseAnimation, LongListsRunIntoTheNextActionsSlots) {
    Actor actor = blankActor();
    parseAnimation(actor, 5, "0, 1, 2, 3, 4, 5");
    EXPECT_EQ(slots(actor, 25, 7), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, -1}));

    // Parsed before action 4, a six-frame action 3 is cut by action 4's own list...
    Actor later = blankActor();
    parseAnimation(later, 3, "0, 1, 2, 3, 4, 5");
    parseAnimation(later, 4, "7, 8");
    EXPECT_EQ(slots(later, 15, 7), (std::vector<int32_t>{0, 1, 2, 3, 4, 7, 8}));
    EXPECT_EQ(later.animation[22], -1);

    // ...while parsed after it, it leaves action 4 a one-frame list of its sixth number.
    Actor earlier = blankActor();
    parseAnimation(earlier, 4, "7, 8");
    parseAnimation(earlier, 3, "0, 1, 2, 3, 4, 5");
    EXPECT_EQ(slots(earlier, 20, 2), (std::vector<int32_t>{5, -1}));
}

// The record ends at slot 34: a list that would run past it is cut so that
// its end marker still fits, and nothing after the slots is written.
TEST(ParseAnimation, NothingIsWrittenOutsideTheRecord) {
    Actor actor = blankActor();
    actor.height = 1234;
    actor.width = 5678;
    parseAnimation(actor, 6, "0, 1, 2, 3, 4, 5, 6, 7");
    EXPECT_EQ(slots(actor, 30, 5), (std::vector<int32_t>{0, 1, 2, 3, -1}));
    std::string huge;
    for (int i = 0; i < 900; ++i) huge += "1, ";
    parseAnimation(actor, 0, huge.c_str());
    EXPECT_EQ(actor.animation[33], 1);
    EXPECT_EQ(actor.animation[34], -1);
    EXPECT_EQ(actor.height, 1234);
    EXPECT_EQ(actor.width, 5678);
}

// Numbers past what a sheet can hold are taken as the largest frame the
// drawing can use, never wrapped into something else.
TEST(ParseAnimation, FrameNumbersStayWithinWhatTheDrawingCanUse) {
    const struct { const char* script; std::vector<int32_t> list; } cases[] = {
        {"32767", {32767, -1}},
        {"32768, 5", {32767, 5, -1}},
        {"2147483647", {32767, -1}},
        {"99999999999999999999999", {32767, -1}},   // past strtol's range
        {"-2147483648", {0, -1}},
        {"-99999999999999999999999, 1", {0, 1, -1}},
    };
    for (const auto& c : cases) {
        Actor actor = blankActor();
        parseAnimation(actor, 2, c.script);
        EXPECT_EQ(slots(actor, 10, static_cast<int>(c.list.size())), c.list) << c.script;
    }
}

TEST(ParseAnimation, ActionsOutsideTheSevenAreIgnored) {
    Actor actor = blankActor();
    parseAnimation(actor, 7, "1, 2");
    parseAnimation(actor, -1, "1, 2");
    parseAnimation(actor, 0, nullptr);
    EXPECT_EQ(slots(actor, 0, animationSlots), std::vector<int32_t>(animationSlots, 99));
}

TEST(SetAction, StartsTheListAndKeepsTheDelay) {
    Actor actor = blankActor();
    parseAnimation(actor, 3, "15, 16");
    actor.frameIndex = 2;
    actor.frameDelay = 3;
    setAction(actor, 3);
    EXPECT_EQ(actor.action, 3);
    EXPECT_EQ(actor.frame, 15);
    EXPECT_EQ(actor.frameIndex, 0);
    EXPECT_EQ(actor.frameDelay, 3);
}

// Ticks until stepAnimation first reports the end of the list.
int ticksToFinish(Actor& actor) {
    for (int tick = 1; tick < 1000; ++tick)
        if (stepAnimation(actor)) return tick;
    return -1;
}

TEST(StepAnimation, ListsFinishAfterTheirFramesAndDelays) {
    const struct { int action; const char* script; int leftover; int ticks; } cases[] = {
        {6, "0, 1, 2, 3", 0, 37},        // an event explosion fresh from set-up
        {5, "0, 1, 2, 3, 4, 5", 0, 21},  // a wreck explosion
        {0, "0", 0, 1},
        {4, "13", 0, 1},
        {3, "15, 16", 0, 6},             // a dying soldier: c + 6
        {3, "15, 16", 1, 7},
        {3, "15, 16", 2, 8},
        {3, "15, 16", 3, 9},
        {3, "15, 16", 4, 10},
    };
    for (const auto& c : cases) {
        Actor actor = blankActor();
        parseAnimation(actor, c.action, c.script);
        actor.frameDelay = c.leftover;
        setAction(actor, c.action);
        EXPECT_EQ(ticksToFinish(actor), c.ticks) << c.script << " on action " << c.action << " from " << c.leftover;
        EXPECT_EQ(actor.frameIndex, 0);
        EXPECT_EQ(actor.frame, actor.animation[5 * c.action]) << "started over";
    }
}

TEST(StepAnimation, FramesAdvanceAfterTheDelayAndRepeat) {
    Actor actor = blankActor();
    parseAnimation(actor, 1, "6, 7, 8");
    actor.frameDelay = 4;
    setAction(actor, 1);
    std::vector<int32_t> shown;
    for (int tick = 0; tick < 20; ++tick) {
        stepAnimation(actor);
        shown.push_back(actor.frame);
    }
    // The first frame stands four more ticks, then each frame five (delay 4 + 1).
    EXPECT_EQ(shown, (std::vector<int32_t>{6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 6, 6, 6, 6, 6, 7}));
}

TEST(StepAnimation, OneFrameListReportsEveryAdvanceAndStaysOnItsFrame) {
    Actor actor = blankActor();
    parseAnimation(actor, 2, "0");
    setAction(actor, 2);
    int reports = 0;
    for (int tick = 0; tick < 21; ++tick) {
        reports += stepAnimation(actor);
        EXPECT_EQ(actor.frame, 0);
    }
    EXPECT_EQ(reports, 3) << "ticks 1, 8 and 15 advance with delay 6";
}

}  // namespace
