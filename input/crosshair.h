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
// On a desktop a mouse move then puts the crosshair's centre on the pointer.
void moveCrosshair(Actor& crosshair);

// Puts the crosshair's centre on the battlefield point (x, y), within its bounds.
void centreCrosshairOn(Actor& crosshair, int32_t x, int32_t y);

void animateCrosshair(Actor& crosshair);
