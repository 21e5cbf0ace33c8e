/*
 * Queues button presses from the game's moment hook. Presses for waiting screens are used up in
 * order, while those for frames are matched against a running count. The tables and counts are
 * shared by the whole program, so stopHandingPresses has to clear them between tests.
 */
#include "support/handed_presses.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/waiting.h"
#include "support/events.h"

namespace testing_support {

namespace {

struct FramePress {
    int frame;
    int button;
};

std::array<int, 16> waitPresses{};
int waitPressCount = 0;
std::array<FramePress, 16> framePresses{};
int framePressCount = 0;
int waits = 0;
int frames = 0;

void screenWaits() {
    if (waits >= waitPressCount) {
        std::fprintf(stderr, "a screen waited for a button after the test's last press (%d) had been handed\n",
                     waitPressCount);
        // _Exit does not flush the streams, so the message is pushed out first.
        std::fflush(stderr);
        std::_Exit(1);
    }
    pressButton(waitPresses[waits++]);
}

void frameRuns() {
    // Counting comes first, so the first frame is number 1.
    ++frames;
    for (int i = 0; i < framePressCount; ++i)
        if (framePresses[i].frame == frames) pressButton(framePresses[i].button);
}

void atMoment(GameMoment moment) {
    if (moment == GameMoment::waiting) screenWaits();
    if (moment == GameMoment::frame) frameRuns();
}

void setHooks() { setMomentHook(atMoment); }

}  // namespace

void pressWhenScreensWait(std::initializer_list<int> buttons) {
    for (int button : buttons) {
        if (waitPressCount == static_cast<int>(waitPresses.size())) std::abort();
        waitPresses[waitPressCount++] = button;
    }
    setHooks();
}

void pressAtFrame(int button, int frame) {
    if (framePressCount == static_cast<int>(framePresses.size())) std::abort();
    // Stored as an absolute frame: after 10 frames, a request for frame 1 is kept as 11.
    framePresses[framePressCount++] = {frames + frame, button};
    setHooks();
}

void stopHandingPresses() {
    setMomentHook(nullptr);
    waitPressCount = framePressCount = waits = frames = 0;
}

int screensWaited() { return waits; }

int framesRun() { return frames; }

}  // namespace testing_support
