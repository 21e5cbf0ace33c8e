// The desktop's start-up defaults, messages, sound fallback and launcher.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/desktop/settings.h"
#include "platform/desktop/videoDriver.h"
#include "platform/sdl/keyboard.h"
#include "platform/system.h"

namespace {

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library writes eight lines of its own to stderr when there is no
// sound card, before SDL can even report the failure; the game says it in
// one. SDL loads the library by name, so the instance quietened here is the
// one it uses; it stays loaded for the program's life.
void quietenSoundLibrary() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(ErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(sayNothing);
}

}  // namespace

void initPlatform() {
    quietenSoundLibrary();
    readSettings(settingsPath(), settings, keyButtons, padButtons);
    keepToDisplaysThatShow();
    // sdl12-compat smooths its scaled picture unless told otherwise; the
    // game's pixel art is meant to be seen crisp.
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
    // Gamepads in the standard layout, whatever their make.
    setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 0);
}

void reportProblem(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::fputs("holdtheline: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
}

// Many desktops and most build machines have no sound card; the game is
// still worth playing without one.
bool fallBackToSilentAudio(const char* error) {
    reportProblem("no sound device (%s); the game plays without sound", error);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

int startingVolume() { return settings.volume; }

// A desktop has no launcher to hand the machine back to: the program ends.
void handOverToLauncher() {}

// The shell that started the program takes its status.
int programEnds(int status) { return status; }

bool playerHasKeys() { return true; }
