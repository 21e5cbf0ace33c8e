// The keyboard: keys turned into console buttons through the key table in
// force (platform/sdl/keymap.h).
#pragma once

#include <SDL.h>

// Takes a key event; true when it was used up here.
bool translateKey(const SDL_KeyboardEvent& key);

// Forgets every key held down.
void forgetKeys();

// Whether the player has keys the title menu should name: a desktop's
// keyboard does; a phone, whose browser knows its pointer is a finger
// (coarse), has only the screen and the page's buttons.
bool playerHasKeys();
