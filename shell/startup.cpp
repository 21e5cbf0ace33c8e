#include "shell/startup.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "assets/catalogue.h"
#include "assets/loadAssets.h"
#include "audio/sound.h"
#include "battle/random.h"
#include "battle/setupMission.h"
#include "battle/state.h"
#include "graphics/images.h"
#include "graphics/text.h"
#include "input/touch.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/waiting.h"
#include "replay/replay.h"
#include "shell/gameSummary.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"
#include "shell/titleMenu.h"

namespace {

void closeLibraries() {
    closeJoystick();
    TTF_Quit();
    Mix_CloseAudio();
    SDL_Quit();
}

// Closing the window or Ctrl-C, on any screen: leave as the menu's exit does.
void quitToDesktop() {
    closeLibraries();
    std::exit(programEnds(finishReplay(GameEnd::quit)));
}

// The mixer's thread must be stopped before the program returns, or it can
// run on into freed memory: a failed start closes what it opened.
int giveUp(int status) {
    closeLibraries();
    return status;
}

int openMixer() {
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128) == 0) return 0;
    if (!fallBackToSilentAudio(Mix_GetError())) return -1;
    return Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128);
}

void openFonts() {
    const std::string font = findDataFile(assets::fontFile);
    smallFont = TTF_OpenFont(font.c_str(), assets::smallFontSize);
    largeFont = TTF_OpenFont(font.c_str(), assets::largeFontSize);
}

// Returns 0 when everything the game needs is open, else the exit status.
int openLibraries() {
    // Seeded from the clock, unless a recorded game is played back.
    seedRandom(battle.random, chooseGameSeed(static_cast<uint32_t>(std::time(nullptr))));
    initPlatform();
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    SDL_WM_SetCaption("Hold the Line", "Hold the Line");
    prepareWindow();
    openJoystick();
    screen = SDL_SetVideoMode(screenWidth, screenHeight, screenDepth, SDL_HWSURFACE | SDL_DOUBLEBUF);
    SDL_ShowCursor(SDL_DISABLE);
    if (!screen) {
        reportProblem("cannot open the %dx%d screen: %s", screenWidth, screenHeight, SDL_GetError());
        return giveUp(1);
    }
    windowOpened();
    // The start-up is one long piece of work for the browser's page, made of
    // short steps: the page may paint and take input between them.
    letThePageBreatheWhenBusy();
    if (openMixer() != 0) {
        reportProblem("cannot open the audio device: %s", Mix_GetError());
        return giveUp(1);
    }
    if (TTF_Init() == -1) {
        reportProblem("cannot start the font engine: %s", TTF_GetError());
        return giveUp(2);
    }
    letThePageBreatheWhenBusy();
    openFonts();
    dropFontsThatDoNotFit();
    letThePageBreatheWhenBusy();
    loadAssets();
    takeVehicleAndCrosshairGrids();
    if (const int volume = startingVolume(); volume >= 0) setStartingVolume(volume);
    openTouchscreen();
    return 0;
}

}  // namespace

void playRuns() {
    for (;;) {
        const int choice = runTitleMenu();
        if (choice == menuLeave) return;
        if (choice == menuStart && isMission(battle.stage)) {
            showBriefing(missionNumber(battle.stage));
            runMission();
        }
    }
}

int runGame() {
    if (const int status = openLibraries(); status != 0) return status;
    setQuitHandler(quitToDesktop);
    setRedrawHandler(flipScreen);
    watchGameState(summariseGame);
    if (replayIsTimed()) missionFrameDelay = 0;
    playRuns();
    closeLibraries();
    handOverToLauncher();
    return finishReplay(GameEnd::menuExit);
}
