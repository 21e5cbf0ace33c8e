// How long a mission frame, or a pass of the results screen, waits before it
// is shown. Two ways, chosen when the game is built (HTL_STEADY_PACE):
//   - fixed delay, the handheld's own: every frame waits the same 25 ms after
//     its work, so the game's speed follows the time the work and the flip
//     take; the results screen does not wait at all;
//   - steady period, the desktop's: a frame starts one period after the
//     previous one started, sleeping only what is left of it, so a countdown
//     second lasts the same on every machine and at every window scale; the
//     results screen's passes are paced too.
#pragma once

#include <SDL.h>

enum class Pacing { fixedDelay, steadyPeriod };

#if HTL_STEADY_PACE
constexpr Pacing buildPacing = Pacing::steadyPeriod;
#else
constexpr Pacing buildPacing = Pacing::fixedDelay;
#endif

// The handheld's delay after each frame's work, and its real frame period:
// that delay plus about 5 ms of work. 33 frames of it make a countdown second.
constexpr Uint32 handheldFrameDelay = 25;
constexpr Uint32 handheldFramePeriod = 30;
// About as long as a pass of the handheld's unpaced results screen, so the
// banner bobs at the speed it has there.
constexpr Uint32 resultsPassPeriod = 8;

// Where the time comes from; the game's is SDL's millisecond clock.
struct Clock {
    Uint32 (*now)();
    void (*sleep)(Uint32 milliseconds);
};
extern const Clock sdlClock;

// When the frame being drawn started (steady period only).
struct Pace {
    Uint32 frameStart;
};

// When the next period starts, its place on the schedule being `due`: there,
// unless `now` has run past it by a whole period, when it starts now, with no
// catching up. Unsigned differences: right across the clock's wrap too.
Uint32 nextPeriodStart(Uint32 due, Uint32 now, Uint32 period);

// Waits before a frame is shown: `setting` milliseconds after the work with
// a fixed delay; what is left of a `setting`-millisecond period since the
// frame started with a steady period, after which the next frame starts (a
// frame that ran late does not sleep, and the next one starts at once, with
// no catching up). A setting of 0 never sleeps. Returns the time slept.
Uint32 waitForFrame(Pace& pace, Pacing pacing, Uint32 setting, const Clock& clock);
