// Draws, with the desktop build, the frames the web build's browser test
// compares its canvas with: the title menu, mission 1's briefing and mission
// 1's first frame, reached as the recorded game RECORDED_GAME reaches them
// (START on the menu, X on the briefing) and from its seed, so that the page
// playing the same recording draws the same soldiers; and the title menu as
// a phone shows it, with no keys named at its foot, as on the handheld
// (title-bare). Each is written as a binary PPM (P6) of the screen's colours.
//   web_reference_frames OUTPUT_FOLDER RECORDED_GAME
// Run headless: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

#include "assets/catalogue.h"
#include "assets/loadAssets.h"
#include "battle/random.h"
#include "graphics/images.h"
#include "graphics/text.h"
#include "input/touch.h"
#include "platform/files.h"
#include "replay/replay.h"
#include "replay/start.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"
#include "shell/titleMenu.h"
#include "battle/state.h"

namespace {

bool writeScreen(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", screen->w, screen->h);
    SDL_LockSurface(screen);
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x) {
            const Uint8* at = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch +
                              x * screen->format->BytesPerPixel;
            Uint32 pixel = 0;
            for (int i = screen->format->BytesPerPixel - 1; i >= 0; --i) pixel = pixel << 8 | at[i];
            Uint8 rgb[3];
            SDL_GetRGB(pixel, screen->format, &rgb[0], &rgb[1], &rgb[2]);
            std::fwrite(rgb, 1, sizeof rgb, file);
        }
    SDL_UnlockSurface(screen);
    return std::fclose(file) == 0;
}

// As the game opens them at start-up, without the window's extras.
bool openGame() {
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) return false;
    screen = SDL_SetVideoMode(screenWidth, screenHeight, screenDepth, SDL_SWSURFACE);
    if (!screen || Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128) != 0 || TTF_Init() != 0) return false;
    const std::string font = findDataFile(assets::fontFile);
    smallFont = TTF_OpenFont(font.c_str(), assets::smallFontSize);
    largeFont = TTF_OpenFont(font.c_str(), assets::largeFontSize);
    if (!smallFont || !largeFont) return false;
    loadAssets();
    openTouchscreen();
    return true;
}

// The title menu's picture with the cursor on its upper entry and nothing
// at its foot.
bool writeBareTitle(const std::string& path) {
    Actor background{}, cursor{};
    loadCatalogueImage(background, "titleScreenImage");
    loadCatalogueImage(cursor, "menuCursorImage");
    drawImage(background, 0, 0);
    drawImage(cursor, 110, 150);
    freeImage(cursor);
    freeImage(background);
    return writeScreen(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER RECORDED_GAME\n", argv[0]);
        return 2;
    }
    if (playBackGame(argv[2], true) >= 0) return 2;
    seedRandom(battle.random, chooseGameSeed(0));
    if (!openGame()) {
        std::fprintf(stderr, "web_reference_frames: cannot open the game: %s\n", SDL_GetError());
        return 1;
    }
    const std::string folder = argv[1];
    // Each screen takes the recording's button, draws itself and returns.
    runTitleMenu();
    bool written = writeScreen(folder + "/title.ppm");
    written = writeBareTitle(folder + "/title-bare.ppm") && written;
    showBriefing(1);
    written = writeScreen(folder + "/briefing.ppm") && written;
    missionFrameDelay = 0;
    stepFrame();
    written = writeScreen(folder + "/mission1.ppm") && written;
    if (!written) std::fprintf(stderr, "web_reference_frames: cannot write the frames into %s\n", folder.c_str());
    TTF_Quit();
    Mix_CloseAudio();
    SDL_Quit();
    return written ? 0 : 1;
}
