// The machine's events on a desktop or in a browser: keys, pad and mouse
// turned into console buttons, the window's own events handled, and what is
// left handed to the game.
#include "platform/input.h"
#include "platform/inputLayer.h"
#include "platform/screen.h"
#include "platform/sdl/consoleButtons.h"
#include "platform/sdl/fullScreen.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/keyboard.h"
#include "platform/sdl/pointer.h"
#include "platform/system.h"

namespace {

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

bool isFullScreenKey(const SDL_KeyboardEvent& key) { return key.type == SDL_KEYDOWN && key.keysym.sym == SDLK_F11; }

void toggleFullScreen() {
    if (SDL_Surface* surface = SDL_GetVideoSurface()) SDL_WM_ToggleFullScreen(surface);
    fullScreenSwitched();
    redraw();
}

// Joystick events come from a real gamepad only when one is plugged in;
// otherwise they were put in the queue already numbered as console buttons.
bool gamepadPresent() { return SDL_NumJoysticks() > 0; }

// True when the event was turned into button events or used up here.
bool translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (isFullScreenKey(event.key)) {
                toggleFullScreen();
                return true;
            }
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

}  // namespace

int pollMachineEvent(SDL_Event* event) {
    SDL_Event raw;
    for (;;) {
        if (takeConsoleButtonEvent(event)) return 1;
        if (!SDL_PollEvent(&raw)) return 0;
        if (!translate(raw)) {
            if (event) *event = raw;
            return 1;
        }
    }
}

void updateMachineButtons() {
    followGamepad();
    SDL_JoystickUpdate();
}

int machineButtonHeld(int button) { return consoleButtonHeld(button); }

void setQuitHandler(void (*handler)()) { quitHandler = handler; }

void setRedrawHandler(void (*handler)()) { redrawHandler = handler; }

void resetButtons() {
    forgetConsoleButtons();
    forgetKeys();
    forgetGamepad();
    forgetPointer();
}
