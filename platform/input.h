// The desktop's own input, before recorded games step in between it and the
// game (platform/desktop_replay.cpp): the same calls as in platform.h.
#pragma once

#include <SDL.h>

int pollDesktopEvent(SDL_Event* event);
void updateDesktopButtons();
int desktopButtonHeld(int button);

int openDesktopTouchDevice();
int readDesktopTouchDevice(int device, unsigned char* buffer, int size);

bool takeDesktopPointerMove(int* x, int* y);
