// Steering the crosshair with the eight direction buttons.
#pragma once

#include <cstdint>

#include "battle/step.h"
#include "graphics/actor.h"

// Once per mission frame: hands the crosshair's position to the shot, then
// moves and animates the crosshair by the frame's controls.
void updateCrosshair(const FrameControls& controls);

// Moves by every held direction button, in a fixed order, each tested against
// the bounds before it moves: a coordinate can pass its bound by one step.
// On a desktop a mouse move then puts the crosshair's centre on the pointer.
void moveCrosshair(Actor& crosshair, const FrameControls& controls);

// Puts the crosshair's centre on the battlefield point (x, y), within its bounds.
void centreCrosshairOn(Actor& crosshair, int32_t x, int32_t y);

void animateCrosshair(Actor& crosshair);
