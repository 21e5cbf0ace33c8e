// The animation machine every actor carries: up to seven actions, each a
// list of frame numbers played with the action's own frame delay.
#pragma once

#include <array>

#include "graphics/actor.h"

// Updates a frame stands before the next one, by action; the same for all actors.
constexpr std::array<int32_t, actionCount> frameDelays{4, 4, 6, 4, 8, 3, 11};

// Marks the end of an action's frame list; never a frame number.
constexpr int32_t listEnd = -1;

// The largest frame number a script may give. Frames are cut from a sheet
// through 16-bit source rectangles, so no sheet has more; a number beyond it,
// or below 0, is taken as the nearest frame that can be drawn.
constexpr int32_t largestFrameNumber = 32767;

// The longest script read; anything beyond is ignored.
constexpr int scriptBufferSize = 1024;

// Writes the frame list of `action` from a script such as "0, 1, 2": decimal
// numbers separated by spaces and commas. A list longer than its action's
// five slots runs on into the next action's slots; one that would run past
// the last slot is cut short so that it still ends inside the record. Each
// number is kept within 0 to largestFrameNumber.
void parseAnimation(Actor& actor, int action, const char* script);

// Starts an action at the first frame of its list. The frame delay is left
// as it is, so the first frame lasts whatever remained of the last countdown.
void setAction(Actor& actor, int action);

// One animation tick. True when the list has just run out and started over.
bool stepAnimation(Actor& actor);
