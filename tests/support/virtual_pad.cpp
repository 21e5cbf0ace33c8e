#include "support/virtual_pad.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace testing_support {

namespace {

// SDL2's own declarations clash with SDL 1.2's, so the few that are needed
// are written here, as SDL 2.26 (Debian bookworm) has them.
constexpr Uint32 sdl2InitJoystick = 0x00000200;
constexpr Uint32 sdl2InitGameController = 0x00002000;
constexpr Uint16 virtualDescVersion = 1;
constexpr Uint16 joystickTypeGameController = 1;

struct VirtualJoystickDesc {
    Uint16 version, type, naxes, nbuttons, nhats, vendorId, productId, padding;
    Uint32 buttonMask, axisMask;
    const char* name;
    void* userdata;
    void (*update)(void*);
    void (*setPlayerIndex)(void*, int);
    int (*rumble)(void*, Uint16, Uint16);
    int (*rumbleTriggers)(void*, Uint16, Uint16);
    int (*setLed)(void*, Uint8, Uint8, Uint8);
    int (*sendEffect)(void*, const void*, int);
};

struct Sdl2 {
    int (*initSubSystem)(Uint32);
    void (*quitSubSystem)(Uint32);
    int (*attachVirtualEx)(const VirtualJoystickDesc*);
    int (*detachVirtual)(int);
    void* (*joystickOpen)(int);
    void (*joystickClose)(void*);
    int (*setVirtualButton)(void*, int, Uint8);
    int (*setVirtualAxis)(void*, int, Sint16);
    int (*setVirtualHat)(void*, int, Uint8);
    int (*joystickUpdate)();
    const char* (*getError)();
};

template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The SDL2 that sdl12-compat loaded: opening it again gives the same one.
const Sdl2* sdl2() {
    static Sdl2 functions{};
    static bool found = false;
    if (found) return &functions;
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW);
    if (!library) return nullptr;
    found = find(library, "SDL_InitSubSystem", functions.initSubSystem) &&
            find(library, "SDL_QuitSubSystem", functions.quitSubSystem) &&
            find(library, "SDL_JoystickAttachVirtualEx", functions.attachVirtualEx) &&
            find(library, "SDL_JoystickDetachVirtual", functions.detachVirtual) &&
            find(library, "SDL_JoystickOpen", functions.joystickOpen) &&
            find(library, "SDL_JoystickClose", functions.joystickClose) &&
            find(library, "SDL_JoystickSetVirtualButton", functions.setVirtualButton) &&
            find(library, "SDL_JoystickSetVirtualAxis", functions.setVirtualAxis) &&
            find(library, "SDL_JoystickSetVirtualHat", functions.setVirtualHat) &&
            find(library, "SDL_JoystickUpdate", functions.joystickUpdate) &&
            find(library, "SDL_GetError", functions.getError);
    return found ? &functions : nullptr;
}

// The pad while it is plugged in: its SDL2 device index and handle.
int padIndex = -1;
void* padHandle = nullptr;
PadModel padMade{};
Uint8 hatBits = 0;
bool joystickStarted = false;

// The hat's bit for each d-pad control.
Uint8 hatBitOf(PadControl control) {
    switch (control) {
        case padUp: return 0x01;
        case padRight: return 0x02;
        case padDown: return 0x04;
        case padLeft: return 0x08;
        default: return 0;
    }
}

// SDL2 reads the virtual pad when it updates its joysticks: each change is
// read at once, so that two changes in a row are two events, as with a
// real pad, and none is lost between the game's polls.
void takeReading() { sdl2()->joystickUpdate(); }

}  // namespace

void allowPadEventsHeadless() {
    // Headless, the window never has the focus, and SDL2 drops pad events
    // meant for an unfocused window unless told so before it starts.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
}

void PrintTo(const PadModel& model, std::ostream* out) { *out << model.name; }

bool plugInPad(const PadModel& model) {
    const Sdl2* sdl = sdl2();
    if (!sdl) {
        const char* why = dlerror();
        ADD_FAILURE() << "SDL2's virtual joystick functions are not there: " << (why ? why : "");
        return false;
    }
    allowPadEventsHeadless();
    // Held from the first pad to putAwayPad, so that the game restarting its
    // joystick subsystem never takes the virtual pad away with it.
    if (!joystickStarted && sdl->initSubSystem(sdl2InitJoystick | sdl2InitGameController) != 0) {
        ADD_FAILURE() << "SDL2's joystick subsystem: " << sdl->getError();
        return false;
    }
    joystickStarted = true;
    VirtualJoystickDesc desc{};
    desc.version = virtualDescVersion;
    desc.type = joystickTypeGameController;
    desc.naxes = static_cast<Uint16>(model.axes);
    desc.nbuttons = static_cast<Uint16>(model.buttons);
    desc.nhats = static_cast<Uint16>(model.hats);
    desc.vendorId = model.vendor;
    desc.productId = model.product;
    // In the standard layout SDL2 makes the mapping from these masks, one
    // control number for each; otherwise it finds the pad's own mapping.
    if (model.standardLayout) {
        desc.buttonMask = (1u << padControlCount) - 1;
        desc.axisMask = (1u << padAxisCount) - 1;
    }
    desc.name = model.name;
    padIndex = sdl->attachVirtualEx(&desc);
    if (padIndex < 0) {
        ADD_FAILURE() << "attaching the virtual pad: " << sdl->getError();
        return false;
    }
    padHandle = sdl->joystickOpen(padIndex);
    if (!padHandle) {
        ADD_FAILURE() << "opening the virtual pad: " << sdl->getError();
        return false;
    }
    padMade = model;
    hatBits = 0;
    sdl->setVirtualAxis(padHandle, model.axis[padLeftTrigger], model.triggerRest);
    sdl->setVirtualAxis(padHandle, model.axis[padRightTrigger], model.triggerRest);
    takeReading();
    return true;
}

void unplugPad() {
    const Sdl2* sdl = sdl2();
    if (!sdl || padIndex < 0) return;
    sdl->joystickClose(padHandle);
    sdl->detachVirtual(padIndex);
    padHandle = nullptr;
    padIndex = -1;
}

void putAwayPad() {
    unplugPad();
    if (joystickStarted) sdl2()->quitSubSystem(sdl2InitJoystick | sdl2InitGameController);
    joystickStarted = false;
}

void setPadControl(PadControl control, bool down) {
    ASSERT_NE(padHandle, nullptr) << "no pad is plugged in";
    const int raw = padMade.button[control];
    if (raw == onTheHat) {
        hatBits = down ? hatBits | hatBitOf(control) : hatBits & ~hatBitOf(control);
        EXPECT_EQ(sdl2()->setVirtualHat(padHandle, 0, hatBits), 0) << sdl2()->getError();
    } else {
        EXPECT_EQ(sdl2()->setVirtualButton(padHandle, raw, down ? 1 : 0), 0) << sdl2()->getError();
    }
    takeReading();
}

void movePadAxis(PadAxis axis, Sint16 value) {
    ASSERT_NE(padHandle, nullptr) << "no pad is plugged in";
    EXPECT_EQ(sdl2()->setVirtualAxis(padHandle, padMade.axis[axis], value), 0) << sdl2()->getError();
    takeReading();
}

void moveLeftStick(Sint16 across, Sint16 down) {
    ASSERT_NE(padHandle, nullptr) << "no pad is plugged in";
    sdl2()->setVirtualAxis(padHandle, padMade.axis[padLeftX], across);
    sdl2()->setVirtualAxis(padHandle, padMade.axis[padLeftY], down);
    takeReading();
}

}  // namespace testing_support
