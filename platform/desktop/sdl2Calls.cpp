// The desktop's SDL 2: the library sdl12-compat loaded as the program
// started and holds for the whole run. It is looked for once and never
// loaded from here, so a program on another SDL 1.2 asks nothing of an SDL 2
// that happens to be installed.
#include "platform/sdl/sdl2Calls.h"

#include <dlfcn.h>

namespace {

void* sdl2Library() {
    static void* const library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    return library;
}

}  // namespace

void* sdl2Function(const char* name) {
    void* library = sdl2Library();
    return library ? dlsym(library, name) : nullptr;
}
