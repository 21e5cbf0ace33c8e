// The desktop's buttons: keys turned into console buttons, and the one queue
// through which keyboard and gamepad presses reach the game.
#include <array>

#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sdl/consoleButtons.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/pointer.h"

KeyTable defaultKeyTable() {
    KeyTable table;
    table.fill({SDLK_UNKNOWN, buttonUp});
    for (size_t i = 0; i < defaultKeyButtons.size(); ++i) table[i] = defaultKeyButtons[i];
    return table;
}

// Set before main runs, so a test or a tool without settings has the defaults.
KeyTable keyButtons = defaultKeyTable();

void useDefaultKeys() { keyButtons = defaultKeyTable(); }

namespace {

// How many keys or pad controls hold each console button down.
std::array<int, buttonLimit> heldCount{};
std::array<bool, SDLK_LAST> keyDown{};

// A stick that swings from one side to the other releases one button and
// presses another in the same motion; the second event waits here.
constexpr int pendingLimit = 4;
std::array<SDL_Event, pendingLimit> pending{};
int pendingCount = 0;

void (*quitHandler)() = nullptr;
void (*redrawHandler)() = nullptr;

void redraw() {
    if (redrawHandler) redrawHandler();
}

// A window minimised or left for another: a mission pauses. One that comes
// back, or is uncovered, shows its picture again.
bool noteWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_VIDEOEXPOSE) {
        redraw();
        return true;
    }
    const SDL_ActiveEvent& active = event.active;
    if (active.gain == 0 && (active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0) {
        pressConsoleButton(buttonFocusLost);
        releaseConsoleButton(buttonFocusLost);
    } else if (active.gain == 1 && (active.state & SDL_APPACTIVE) != 0) {
        redraw();
    }
    return true;
}

void queueButton(bool down, Button button) {
    if (pendingCount < pendingLimit) pending[pendingCount++] = consoleButtonEvent(down, button);
}

void toggleFullScreen() {
    if (SDL_Surface* surface = SDL_GetVideoSurface()) SDL_WM_ToggleFullScreen(surface);
    redraw();
}

// Key repeats and keys already down are ignored: one press, one event.
bool translateKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    if (down && key.keysym.sym == SDLK_F11) {
        toggleFullScreen();
        return true;
    }
    const Button* button = buttonFor(keyButtons, key.keysym.sym);
    if (!button || key.keysym.sym == SDLK_UNKNOWN || key.keysym.sym >= SDLK_LAST) return false;
    if (keyDown[key.keysym.sym] == down) return true;
    keyDown[key.keysym.sym] = down;
    down ? pressConsoleButton(*button) : releaseConsoleButton(*button);
    return true;
}

// Joystick events come from a real gamepad only when one is plugged in;
// otherwise they were put in the queue already numbered as console buttons.
bool gamepadPresent() { return SDL_NumJoysticks() > 0; }

// True when the event was turned into button events or used up here.
bool translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return translateKey(event.key);
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            return gamepadPresent() && translatePadButton(event.jbutton);
        case SDL_JOYAXISMOTION:
            return gamepadPresent() && translatePadAxis(event.jaxis);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return notePointerEvent(event);
        case SDL_VIDEOEXPOSE:
        case SDL_ACTIVEEVENT:
            return noteWindowEvent(event);
        case SDL_QUIT:
            if (quitHandler) quitHandler();
            return false;
        default:
            return false;
    }
}

bool takePending(SDL_Event* event) {
    if (pendingCount == 0) return false;
    if (event) *event = pending[0];
    for (int i = 1; i < pendingCount; ++i) pending[i - 1] = pending[i];
    --pendingCount;
    return true;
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

int pollDesktopEvent(SDL_Event* event) {
    SDL_Event raw;
    while (pendingCount == 0) {
        if (!SDL_PollEvent(&raw)) return 0;
        if (!translate(raw)) {
            if (event) *event = raw;
            return 1;
        }
    }
    return takePending(event) ? 1 : 0;
}

void updateDesktopButtons() {
    followGamepad();
    SDL_JoystickUpdate();
}

int desktopButtonHeld(int button) {
    return button >= 0 && button < buttonLimit && heldCount[button] > 0 ? 1 : 0;
}

void setQuitHandler(void (*handler)()) { quitHandler = handler; }

void setRedrawHandler(void (*handler)()) { redrawHandler = handler; }

void resetButtons() {
    heldCount.fill(0);
    keyDown.fill(false);
    forgetGamepad();
    pendingCount = 0;
    forgetPointer();
}
