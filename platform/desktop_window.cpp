// The desktop's window: its icon, and what happens when its display goes.
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

#include "assets/embedded.h"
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

}  // namespace

void setWindowIcon() {
    const assets::EmbeddedFile* icon = assets::findEmbedded("windowIcon");
    if (!icon) return;
    SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(icon->data, icon->length), 1);
    if (!picture) return;
    SDL_WM_SetIcon(picture, nullptr);
    SDL_FreeSurface(picture);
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
