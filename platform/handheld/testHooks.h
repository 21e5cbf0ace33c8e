// The handheld's test build (HTL_TEST_PATHS) only: what the tests run when
// a screen starts to wait for a button and when a mission frame reads the
// buttons, so that they hand the game its presses by its own progress,
// never by the clock. The desktop's tests set an input layer instead
// (platform/input.h). The game built for the console has neither.
#pragma once

// nullptr for none.
void setHandheldTestHooks(void (*screenWaits)(), void (*frameRuns)());
