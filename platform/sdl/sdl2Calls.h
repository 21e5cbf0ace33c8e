// The SDL 2 beneath sdl12-compat, for what SDL 1.2's own calls cannot ask:
// the pads plugged in now, the desktop's usable area, the window's scaling,
// the video drivers there are. SDL 2's headers clash with SDL 1.2's, so its
// functions are found by name and called through the caller's declaration,
// written as SDL 2 has it.
#pragma once

// SDL 2's function of that name, or nullptr where there is none: no SDL 2
// beneath (the browser's SDL), or one too old to have it.
void* sdl2Function(const char* name);

template <typename Function>
Function sdl2Call(const char* name) {
    return reinterpret_cast<Function>(sdl2Function(name));
}
