// On the handheld the console's buttons are joystick 0. Headless there is no
// such device, so SDL 2 (under sdl12-compat) is given a virtual joystick with
// the console's buttons: the game reads it through the same SDL 1.2 calls,
// events and polled states, as it reads the console.
#include <dlfcn.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "support/console.h"

namespace testing_support {

namespace {

// The few SDL 2 calls that make and press a virtual joystick. They are looked
// up by name because the SDL 1.2 names in scope are sdl12-compat's.
struct Sdl2Joystick {
    int (*initSubSystem)(Uint32);
    int (*attachVirtual)(int type, int axes, int buttons, int hats);
    void* (*open)(int index);
    int (*setVirtualButton)(void* joystick, int button, Uint8 value);
    const char* (*getError)();
};

constexpr Uint32 sdl2InitJoystick = 0x200;
constexpr int sdl2JoystickTypeGamepad = 1;
// The console's highest button is volume down (17).
constexpr int consoleButtonCount = buttonLimit;

void* console = nullptr;  // SDL 2's handle of the virtual joystick
Sdl2Joystick sdl2{};

template <typename Function>
void lookUp(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        std::fprintf(stderr, "console: SDL 2 has no %s\n", name);
        std::abort();
    }
}

}  // namespace

void prepareConsole() {
    // Without a window there is no focus; the console's buttons count all
    // the same.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "console: %s\n", dlerror());
        std::abort();
    }
    lookUp(library, sdl2.initSubSystem, "SDL_InitSubSystem");
    lookUp(library, sdl2.attachVirtual, "SDL_JoystickAttachVirtual");
    lookUp(library, sdl2.open, "SDL_JoystickOpen");
    lookUp(library, sdl2.setVirtualButton, "SDL_JoystickSetVirtualButton");
    lookUp(library, sdl2.getError, "SDL_GetError");
    // Held open by SDL 2 for the whole program, the joystick outlives every
    // SDL_Quit of the tests and is joystick 0 at every SDL_Init.
    const int index = sdl2.initSubSystem(sdl2InitJoystick) == 0
                          ? sdl2.attachVirtual(sdl2JoystickTypeGamepad, 0, consoleButtonCount, 0)
                          : -1;
    console = index >= 0 ? sdl2.open(index) : nullptr;
    if (!console) {
        std::fprintf(stderr, "console: no virtual joystick: %s\n", sdl2.getError());
        std::abort();
    }
}

void setConsoleButton(Button button, bool down) { sdl2.setVirtualButton(console, button, down ? 1 : 0); }

void holdConsoleButton(Button button) {
    setConsoleButton(button, true);
    SDL_JoystickUpdate();
}

void letGoOfConsoleButton(Button button) {
    setConsoleButton(button, false);
    SDL_JoystickUpdate();
}

}  // namespace testing_support
