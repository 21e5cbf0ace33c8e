// The console buttons a test believes held, followed from the events the game
// is handed and checked against the game's own polled state.
#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/buttons.h"

namespace testing_support {

using HeldButtons = std::array<bool, buttonLimit>;

constexpr int noButton = -1;

// Every event the game would see now, in order.
std::vector<SDL_Event> gameEvents();

// Plays the game's events onto the buttons it believes held, failing at any
// event that is not a console button or that contradicts the ones before it.
void replay(const std::vector<SDL_Event>& events, HeldButtons& held);

// What the game believes held, from its events and from its polled state, is
// exactly these buttons.
void expectHeldExactly(const HeldButtons& fromEvents, const std::vector<int>& buttons);

// The same for one button, or none (noButton).
void expectOnlyHeld(const HeldButtons& fromEvents, int button);

}  // namespace testing_support
