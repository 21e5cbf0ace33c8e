// Presses handed to the game by its own progress, never by the clock: one
// button for each screen that waits, and buttons for given mission frames,
// at the game's moments (platform/waiting.h) in every build. No speed of
// machine can make a press come before its screen, or let a screen wait for
// a press that came too early. A test hands its inputs this way or by a
// moment script (moment_script.h), not both: the game has one hook.
#pragma once

#include <initializer_list>

namespace testing_support {

// The buttons for the screens that wait next, one for each wait, in order.
// A screen that waits after the last of them would wait for ever: the test
// program ends at once with a failure that says so.
void pressWhenScreensWait(std::initializer_list<int> buttons);

// Presses the button as the `frame`th mission frame from now reads the
// buttons (1: the next frame); the game takes it at its next pass.
void pressAtFrame(int button, int frame);

// Forgets the presses not handed yet and takes the hooks away (after every
// test, by the test program).
void stopHandingPresses();

// The screens that waited and the mission frames that ran since the presses
// were set.
int screensWaited();
int framesRun();

}  // namespace testing_support
