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
#include "platform/screen.h"
#include "platform/sdl/fullScreen.h"
#include "platform/sdl/sdl2Calls.h"
#include "replay/start.h"

namespace {

// Xlib's own handlers end the program with exit() when the display
// connection breaks or the server refuses a request (the window destroyed
// from outside, a drawable gone); exit() then unloads the libraries while
// SDL's audio thread still runs in them, which crashed. Leaving at once with
// a clear word is the safe way. The handlers run inside Xlib, so nothing here
// calls Xlib: the sound is stopped (SDL's audio never touches X), a recording
// gets its end as a quit, and the process ends without the libraries'
// cleanup.
[[noreturn]] void leaveForLostDisplay() {
    SDL_CloseAudio();
    finishRecordingAtOnce();
    constexpr char message[] = "holdtheline: the display connection was lost; the game ends\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

int connectionBroken(void*) { leaveForLostDisplay(); }

int requestRefused(void*, void*) { leaveForLostDisplay(); }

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
    struct Rect {
        int x, y, w, h;
    } bounds{};
    auto get = sdl2Call<int (*)(int, Rect*)>("SDL_GetDisplayUsableBounds");
    if (get && get(0, &bounds) == 0) {
        *width = bounds.w;
        *height = bounds.h;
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
    using SetIoHandler = IoErrorHandler (*)(IoErrorHandler);
    using ErrorHandler = int (*)(void*, void*);
    using SetHandler = ErrorHandler (*)(ErrorHandler);
    if (auto set = reinterpret_cast<SetIoHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(connectionBroken);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetErrorHandler"))) set(requestRefused);
    dlclose(xlib);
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
    // SDL has opened the display, not yet the window: from its first moment
    // on screen, the window's loss ends the game the game's own way. (Set
    // only once the window was up, a window killed while the rest of the
    // video mode was still being set up, seconds under the sanitizers, met
    // Xlib's own handlers.)
    watchDisplayConnection();
    setWindowIcon();
    int width = 0, height = 0;
    usableArea(&width, &height);
    chooseWindowScale(width, height);
}

void windowOpened() {
    // Again, should setting up the video mode have put other handlers in.
    watchDisplayConnection();
    if (settings.fullScreen)
        if (SDL_Surface* surface = SDL_GetVideoSurface()) SDL_WM_ToggleFullScreen(surface);
    fitPictureToScreen();
}

void fullScreenSwitched() { fitPictureToScreen(); }
