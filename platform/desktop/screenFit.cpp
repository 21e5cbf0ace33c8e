// The picture on a screen of any size: in full screen, the largest whole
// scale with black around it; where not even 2 fits (a 480 x 320 handheld),
// the largest size that fits, still sampled nearest-neighbour.
#include <SDL.h>
#include <dlfcn.h>

#include <array>

#include "graphics/images.h"
#include "platform/desktop/window.h"
#include "platform/sdl/sdl2Calls.h"

namespace {

// What SDL_GetWindowWMInfo fills in for X11, as SDL2 lays it out.
struct WindowSystemInfo {
    Uint8 major, minor, patch;
    int subsystem;
    union {
        struct {
            void* display;
            unsigned long window;
        } x11;
        std::array<Uint8, 64> room;
    } info;
};
constexpr int x11Subsystem = 2;

// The first fields of Xlib's XWindowAttributes; the rest is room for it.
struct XWindowSize {
    int x, y, width, height;
    std::array<long, 32> rest;
};

template <typename Function>
Function findInXlib(void* xlib, const char* name) {
    return reinterpret_cast<Function>(dlsym(xlib, name));
}

// Full screen is the window manager's to grant. On an X server without one
// (a kiosk, some handheld firmwares) nothing grows the window, while SDL2
// draws as if it had the screen: the window shows one corner of the picture.
// There the window is given the screen's size and place itself, which an X
// server with no manager does at once.
void takeScreenWithoutWindowManager(void* window) {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    auto getVersion = sdl2Call<void (*)(Uint8*)>("SDL_GetVersion");
    auto getInfo = sdl2Call<int (*)(void*, WindowSystemInfo*)>("SDL_GetWindowWMInfo");
    auto getSize = sdl2Call<void (*)(void*, int*, int*)>("SDL_GetWindowSize");
    auto getPlace = sdl2Call<void (*)(void*, int*, int*)>("SDL_GetWindowPosition");
    auto attributes = findInXlib<int (*)(void*, unsigned long, XWindowSize*)>(xlib, "XGetWindowAttributes");
    auto moveResize = findInXlib<int (*)(void*, unsigned long, int, int, unsigned, unsigned)>(xlib, "XMoveResizeWindow");
    auto sync = findInXlib<int (*)(void*, int)>(xlib, "XSync");
    WindowSystemInfo system{};
    XWindowSize real{};
    int width = 0, height = 0, x = 0, y = 0;
    if (getVersion && getInfo && getSize && getPlace && attributes && moveResize && sync) {
        getVersion(&system.major);
        getSize(window, &width, &height);
        getPlace(window, &x, &y);
        if (getInfo(window, &system) && system.subsystem == x11Subsystem &&
            attributes(system.info.x11.display, system.info.x11.window, &real) &&
            (real.width != width || real.height != height)) {
            moveResize(system.info.x11.display, system.info.x11.window, x, y, width, height);
            sync(system.info.x11.display, 0);
        }
    }
    dlclose(xlib);
}

// sdl12-compat stretches its picture by a fraction (4/3 on 480 x 320),
// which makes rows and columns uneven; SDL2's renderer behind it keeps to
// whole multiples when asked, black around them. Where no multiple above 1
// fits the screen, a picture a quarter of it would be worse than uneven
// rows. The screen decides, not the window: a window is a whole multiple
// either way, and F11 may take it to full screen later.
void chooseScaling(void* window) {
    struct Rect {
        int x, y, w, h;
    } screenArea{};
    auto renderer = sdl2Call<void* (*)(void*)>("SDL_GetRenderer");
    auto setWhole = sdl2Call<int (*)(void*, int)>("SDL_RenderSetIntegerScale");
    auto displayOf = sdl2Call<int (*)(void*)>("SDL_GetWindowDisplayIndex");
    auto bounds = sdl2Call<int (*)(int, Rect*)>("SDL_GetDisplayBounds");
    void* drawing = renderer ? renderer(window) : nullptr;
    if (!drawing || !setWhole || !displayOf || !bounds) return;
    const int display = displayOf(window);
    const bool whole = display < 0 || bounds(display, &screenArea) != 0 || wholeScaleFits(screenArea.w, screenArea.h);
    setWhole(drawing, whole ? 1 : 0);
}

}  // namespace

bool wholeScaleFits(int width, int height) { return width >= 2 * screenWidth && height >= 2 * screenHeight; }

void fitPictureToScreen() {
    // sdl12-compat's own call: its SDL 2 window.
    auto getWindow = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
    auto flags = sdl2Call<Uint32 (*)(void*)>("SDL_GetWindowFlags");
    if (void* window = getWindow ? getWindow() : nullptr) {
        constexpr Uint32 fullScreenFlag = 0x00000001;  // SDL_WINDOW_FULLSCREEN, part of every full screen
        if (flags && (flags(window) & fullScreenFlag)) takeScreenWithoutWindowManager(window);
        chooseScaling(window);
    }
}
