// The console buttons held by the desktop's controls, and their events.
#include <array>

#include "platform/sdl/consoleButtons.h"

namespace {

// How many keys or pad controls hold each console button down.
std::array<int, buttonLimit> heldCount{};

// A stick that swings from one side to the other releases one button and
// presses another in the same motion; the second event waits here. The
// queue is filled from the front and emptied from the front; a press that
// finds it full is dropped.
constexpr int pendingLimit = 4;
std::array<SDL_Event, pendingLimit> pending{};
int pendingCount = 0;

void queueButton(bool down, Button button) {
    if (pendingCount < pendingLimit) pending[pendingCount++] = consoleButtonEvent(down, button);
}

}  // namespace

SDL_Event consoleButtonEvent(bool down, int button) {
    // SDL 1.2 numbers event types in a byte; the browser's SDL takes SDL 2's
    // larger numbers, which a byte would cut.
    using EventType = decltype(SDL_Event::type);
    const EventType type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    SDL_Event event{};
    event.type = type;
    event.jbutton.type = type;
    event.jbutton.which = 0;
    event.jbutton.button = static_cast<Uint8>(button);
    event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

void pressConsoleButton(Button button) {
    if (heldCount[button]++ == 0) queueButton(true, button);
}

void releaseConsoleButton(Button button) {
    if (heldCount[button] > 0 && --heldCount[button] == 0) queueButton(false, button);
}

bool takeConsoleButtonEvent(SDL_Event* event) {
    if (pendingCount == 0) return false;
    if (event) *event = pending[0];
    for (int i = 1; i < pendingCount; ++i) pending[i - 1] = pending[i];
    --pendingCount;
    return true;
}

int consoleButtonHeld(int button) {
    return button >= 0 && button < buttonLimit && heldCount[button] > 0 ? 1 : 0;
}

void forgetConsoleButtons() {
    heldCount.fill(0);
    pendingCount = 0;
}
