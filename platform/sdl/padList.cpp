// Pads pulled out and plugged in while the game runs. SDL 1.2 lists the pads
// when its joystick subsystem starts and never again: under sdl12-compat a
// pad pulled out stays listed, and one plugged in (or back) is not seen.
// SDL2 underneath follows the pads as they come and go, so when what it
// counts differs from what SDL 1.2 lists, or its first pad is another one,
// SDL 1.2's subsystem is started afresh. That takes a few milliseconds, once
// for each pad that comes or goes. Without SDL2 to ask (the browser's SDL),
// it is started afresh at most once a second while no pad is listed, and
// only while a screen waits.
#include "platform/input.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/sdl2Calls.h"

namespace {

// These two are as SDL 2.0.6 and later have them.
struct Sdl2Pads {
    int (*count)();
    Sint32 (*instanceOf)(int device);  // SDL_JoystickGetDeviceInstanceID
};

// Looked up once: asked once a frame.
const Sdl2Pads* sdl2Pads() {
    static const Sdl2Pads pads{sdl2Call<int (*)()>("SDL_NumJoysticks"),
                               sdl2Call<Sint32 (*)(int)>("SDL_JoystickGetDeviceInstanceID")};
    static const bool found = pads.count && pads.instanceOf;
    return found ? &pads : nullptr;
}

// The pads as SDL2 and SDL 1.2 see them: SDL2's count and the instance of
// its first pad (which a pad plugged back in changes), SDL 1.2's count.
struct PadList {
    int plugged;
    Sint32 first;
    int listed;
    bool operator==(const PadList& other) const {
        return plugged == other.plugged && first == other.first && listed == other.listed;
    }
};

PadList padsNow(const Sdl2Pads& sdl2) {
    const int plugged = sdl2.count();
    return {plugged, plugged > 0 ? sdl2.instanceOf(0) : -1, SDL_NumJoysticks()};
}

// The list as the last look left it; a difference that a restart could not
// mend (SDL 1.2 listing other devices than SDL2 counts) is not chased again.
PadList lastSeen{};
bool seen = false;

constexpr Uint32 padLookInterval = 1000;
bool lookedWithoutSdl2 = false;
Uint32 lastLookWithoutSdl2 = 0;

bool padListIsStale() {
    const Sdl2Pads* sdl2 = sdl2Pads();
    if (!sdl2)
        return SDL_NumJoysticks() == 0 &&
               (!lookedWithoutSdl2 || SDL_GetTicks() - lastLookWithoutSdl2 >= padLookInterval);
    const PadList now = padsNow(*sdl2);
    if (seen && now == lastSeen) return false;
    const bool agrees = now.plugged == now.listed && (!seen || now.first == lastSeen.first);
    if (agrees) {
        lastSeen = now;
        seen = true;
    }
    return !agrees;
}

// What the pads listed so far reported and the game has not read yet goes
// with them: the console buttons they held are let go of, and once the list
// is new their events could be taken for the console's own (see
// consoleButtons.cpp). Only a press of the last moments before a pad went is
// lost.
void dropListedPadsEvents() {
#ifndef __EMSCRIPTEN__
    if (SDL_NumJoysticks() == 0) return;
    SDL_PumpEvents();
    SDL_Event events[16];
    while (SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_JOYEVENTMASK) > 0) {
    }
#endif
}

void restartPadList() {
    dropListedPadsEvents();
    letGoOfPad();
    closeJoystick();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    if (SDL_NumJoysticks() > 0) openJoystick();
    if (const Sdl2Pads* sdl2 = sdl2Pads()) {
        lastSeen = padsNow(*sdl2);
        seen = true;
    } else {
        lookedWithoutSdl2 = true;
        lastLookWithoutSdl2 = SDL_GetTicks();
    }
}

}  // namespace

void forgetPadList() {
    seen = false;
    lookedWithoutSdl2 = false;
}

void lookForGamepad() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) && padListIsStale()) restartPadList();
}

void followGamepad() {
    if (sdl2Pads()) lookForGamepad();
}
