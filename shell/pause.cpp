#include "shell/pause.h"

#include <SDL.h>

#include "audio/music.h"
#include "battle/state.h"
#include "graphics/images.h"
#include "graphics/text.h"
#include "platform/buttons.h"
#include "platform/input.h"

namespace {

constexpr int pausedTextY = 100;
constexpr int pauseHelpTextY = 125;

// Every colour at half its brightness: the frozen battlefield stays
// readable behind the words. In place, as the next frame redraws it all.
// The handheld's and a desktop's screen has two bytes a pixel, the
// browser's four: each is read as the pixels it holds.
template <typename Pixel>
void darkenPixels() {
    for (int y = 0; y < screen->h; ++y) {
        Pixel* row = reinterpret_cast<Pixel*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch);
        for (int x = 0; x < screen->w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(row[x], screen->format, &r, &g, &b);
            row[x] = static_cast<Pixel>(SDL_MapRGB(screen->format, r / 2, g / 2, b / 2));
        }
    }
}

void darkenScreen() {
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
    if (screen->format->BytesPerPixel == 4)
        darkenPixels<Uint32>();
    else if (screen->format->BytesPerPixel == 2)
        darkenPixels<Uint16>();
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
}

void showPaused() {
    darkenScreen();
    drawCentredText(screen, largeFont, pausedTextY, 255, 255, 255, pausedText);
    drawCentredText(screen, smallFont, pauseHelpTextY, 255, 255, 255, pauseHelpText);
    flipScreen();
}

}  // namespace

bool runPause() {
    pauseMusic();
    showPaused();
    SDL_Event event;
    for (;;) {
        waitEvent(&event);
        if (event.type != SDL_JOYBUTTONDOWN) continue;
        switch (event.jbutton.button) {
            case buttonPause:
            case buttonX:
                resumeMusic();
                return true;
            case buttonStart:
                return false;
            default:
                break;
        }
    }
}
