// Which of SDL's video drivers the desktop game may open its window with.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/videoDriver.h"
#include "platform/sdl/sdl2Calls.h"

namespace {

// SDL's drivers that show nothing: SDL falls back to the first of them when
// no display answers, and the game would play on unseen, for ever. They are
// for tests and tools, which ask for them by name.
constexpr const char* unseenDrivers[] = {"offscreen", "dummy", "evdev"};

bool unseen(const char* driver) {
    for (const char* name : unseenDrivers)
        if (std::strcmp(driver, name) == 0) return true;
    return false;
}

// SDL's own drivers in its order of preference, less the unseen ones,
// separated by commas as SDL_VIDEODRIVER takes them; "" when SDL 2 cannot be
// asked (the SDL 1.2 library itself has no such fallback).
std::string seenDrivers() {
    auto count = sdl2Call<int (*)()>("SDL_GetNumVideoDrivers");
    auto name = sdl2Call<const char* (*)(int)>("SDL_GetVideoDriver");
    // SDL 2 reads a list there from 2.0.22 on; an older one takes the whole
    // text for one driver's name and opens none (bullseye's 2.0.14, on
    // today's handhelds). Its unseen drivers open only when asked for by
    // name, so it is left to choose.
    auto version = sdl2Call<void (*)(unsigned char*)>("SDL_GetVersion");
    unsigned char number[3] = {};
    if (version) version(number);
    std::string drivers;
    const bool takesList = number[0] > 2 || (number[0] == 2 && (number[1] > 0 || number[2] >= 22));
    for (int i = 0; takesList && count && name && i < count(); ++i)
        if (const char* driver = name(i); driver && !unseen(driver)) drivers += (drivers.empty() ? "" : ",") + std::string(driver);
    return drivers;
}

}  // namespace

void keepToDisplaysThatShow() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return;
    const std::string drivers = seenDrivers();
    if (!drivers.empty()) setenv("SDL_VIDEODRIVER", drivers.c_str(), 1);
}
