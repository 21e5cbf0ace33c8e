// The frame's controls as the machine gives them: its buttons and its
// mouse, through the platform's input and whatever layer stands on it.
#pragma once

#include "battle/step.h"

extern const FrameControls platformControls;
