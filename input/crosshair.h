// Steering the crosshair with the eight direction buttons.
#pragma once

#include <cstdint>

#include "graphics/actor.h"

// The crosshair's animation countdown; one for the whole program, never reset.
extern int32_t crosshairDelay;

// Once per mission frame: hands the crosshair's position to the shot, then
// moves and animates the crosshair.
void updateCrosshair();

// Moves by every held direction button, in a fixed order, each tested against
// the bounds before it moves: a coordinate can pass its bound by one step.
void moveCrosshair(Actor& crosshair);

void animateCrosshair(Actor& crosshair);
