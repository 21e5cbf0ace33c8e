// How the screens between missions wait for their one button.
#pragma once

#include <SDL.h>

#include "platform/input.h"

// Takes every queued event; runs `onPress` for each press of `button` and
// drops everything else. Returns once the queue is empty and the button has
// been pressed at least once; until then it sleeps while nothing happens.
template <typename OnPress>
void takeButtonPresses(int button, OnPress onPress) {
    bool pressed = false;
    for (;;) {
        SDL_Event event;
        if (!pollEvent(&event)) {
            if (pressed) return;
            waitEvent(&event);
        }
        if (event.type == SDL_JOYBUTTONDOWN && event.jbutton.button == button) {
            onPress();
            pressed = true;
        }
    }
}
