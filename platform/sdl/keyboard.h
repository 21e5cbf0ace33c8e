// The keyboard: keys turned into console buttons through the key table in
// force (platform/sdl/keymap.h).
#pragma once

#include <SDL.h>

// Takes a key event; true when it was used up here.
bool translateKey(const SDL_KeyboardEvent& key);

// Forgets every key held down.
void forgetKeys();
