// On a desktop the console's buttons are keys: the first key the map gives
// for each button.
#include "platform/input.h"
#include "platform/sdl/keymap.h"
#include "platform/waiting.h"
#include "support/console.h"
#include "support/events.h"

namespace testing_support {

namespace {

SDLKey keyFor(Button button) {
    for (const auto& [key, mapped] : keyButtons)
        if (mapped == button) return key;
    return SDLK_UNKNOWN;
}

void (*screenWaitHook)() = nullptr;
void (*frameHook)() = nullptr;

int waitAfterTheHook(SDL_Event* event) {
    if (screenWaitHook) screenWaitHook();
    return pollUntilEvent(pollMachineEvent, event);
}

void frameAfterTheHook() {
    if (frameHook) frameHook();
}

// The machine's own input, with the hooks at the waits and the frames.
constexpr InputLayer hookedInput{pollMachineEvent,       waitAfterTheHook,       frameAfterTheHook,
                                 machineButtonHeld,      openMachineTouchDevice, readMachineTouchDevice,
                                 takeMachinePointerMove};

}  // namespace

void prepareConsole() {}

void setGameHooks(void (*screenWaits)(), void (*frameRuns)()) {
    screenWaitHook = screenWaits;
    frameHook = frameRuns;
    setInputLayer(screenWaits || frameRuns ? &hookedInput : nullptr);
}

void setConsoleButton(Button button, bool down) { pushKey(down ? SDL_KEYDOWN : SDL_KEYUP, keyFor(button)); }

void holdConsoleButton(Button button) { pushKey(SDL_KEYDOWN, keyFor(button)); }

void letGoOfConsoleButton(Button button) { pushKey(SDL_KEYUP, keyFor(button)); }

}  // namespace testing_support
