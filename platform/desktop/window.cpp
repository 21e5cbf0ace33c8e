// The desktop's window: its icon, and what happens when its display goes.
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/embedded.h"
#include "graphics/images.h"
#include "platform/desktop/settings.h"
#include "platform/desktop/window.h"
#include "platform/platform.h"

namespace {

// Xlib ends the program with exit() when the display connection breaks;
// exit() then runs the libraries' cleanup while SDL's threads still use
// them, which crashed. Leaving at once with a clear word is the safe way.
int displayLost(void*) {
    constexpr char message[] = "holdtheline: the display connection was lost; the game ends\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

void setWindowIcon() {
    const assets::EmbeddedFile* icon = assets::findEmbedded("windowIcon");
    if (!icon) return;
    SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(icon->data, icon->length), 1);
    if (!picture) return;
    SDL_WM_SetIcon(picture, nullptr);
    SDL_FreeSurface(picture);
}

// The desktop's area left for windows (without panels and docks), as SDL2
// under sdl12-compat knows it; the whole screen where it cannot tell.
void usableArea(int* width, int* height) {
    *width = *height = 0;
    if (void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD)) {
        struct Rect {
            int x, y, w, h;
        } bounds{};
        using UsableBounds = int (*)(int, Rect*);
        auto get = reinterpret_cast<UsableBounds>(dlsym(sdl2, "SDL_GetDisplayUsableBounds"));
        if (get && get(0, &bounds) == 0) {
            *width = bounds.w;
            *height = bounds.h;
        }
        dlclose(sdl2);
    }
    if (*width > 0 && *height > 0) return;
    if (const SDL_VideoInfo* info = SDL_GetVideoInfo()) {
        *width = info->current_w;
        *height = info->current_h;
    }
}

void watchDisplayConnection() {
    // Only when SDL talks to an X server has it loaded Xlib; nothing else to watch.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using IoErrorHandler = int (*)(void*);
    using SetHandler = IoErrorHandler (*)(IoErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(displayLost);
    dlclose(xlib);
}

// In full screen sdl12-compat stretches the picture to the screen by a
// fraction (4/3 on a 480 x 320 handheld), which makes its rows and columns
// uneven. SDL2's renderer behind it keeps to whole multiples instead, black
// around them; a window, always a whole multiple, looks the same either way.
void keepWholeScale() {
    void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!sdl2) return;
    using GetWindow = void* (*)();
    using GetRenderer = void* (*)(void*);
    using SetIntegerScale = int (*)(void*, int);
    auto window = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
    auto renderer = reinterpret_cast<GetRenderer>(dlsym(sdl2, "SDL_GetRenderer"));
    auto setWhole = reinterpret_cast<SetIntegerScale>(dlsym(sdl2, "SDL_RenderSetIntegerScale"));
    if (window && renderer && setWhole)
        if (void* drawing = window() ? renderer(window()) : nullptr) setWhole(drawing, 1);
    dlclose(sdl2);
}

}  // namespace

int windowScale(int usableWidth, int usableHeight, int chosen) {
    if (chosen >= 1 && chosen <= largestWindowScale) return chosen;
    for (int scale = largestWindowScale; scale > 1; --scale)
        if (screenWidth * scale <= usableWidth && screenHeight * scale + windowFrameHeight <= usableHeight) return scale;
    return 1;
}

// The scale is sdl12-compat's to apply; it reads it when the window opens.
void chooseWindowScale(int usableWidth, int usableHeight) {
    if (std::getenv("SDL12COMPAT_WINDOW_SCALING")) return;
    char text[8];
    std::snprintf(text, sizeof text, "%d", windowScale(usableWidth, usableHeight, settings.windowScale));
    setenv("SDL12COMPAT_WINDOW_SCALING", text, 1);
}

void prepareWindow() {
    setWindowIcon();
    int width = 0, height = 0;
    usableArea(&width, &height);
    chooseWindowScale(width, height);
}

void windowOpened() {
    watchDisplayConnection();
    keepWholeScale();
    if (settings.fullScreen)
        if (SDL_Surface* surface = SDL_GetVideoSurface()) SDL_WM_ToggleFullScreen(surface);
}
