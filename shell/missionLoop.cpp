#include "shell/missionLoop.h"

#include <SDL.h>

#include "audio/music.h"
#include "audio/sound.h"
#include "battle/state.h"
#include "battle/step.h"
#include "graphics/images.h"
#include "input/controls.h"
#include "input/touch.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "shell/missionFrame.h"
#include "shell/pause.h"
#include "shell/screens.h"

uint32_t missionFrameDelay = standardFrameDelay;

namespace {

Pace missionPace{};

void leaveTheRun() {
    stopMusic();
    leaveRun();
}

// False when the frame step must not run in this pass.
bool handleButtonDown(int button) {
    switch (button) {
        case buttonStart:
            leaveTheRun();
            return false;
        case buttonPause:
        case buttonFocusLost:
            // A desktop's pause: nothing of the mission moves while it lasts.
            if (runPause()) return true;
            leaveTheRun();
            return false;
        case buttonX:
            pressFire();
            return true;
        case buttonB:
            callArtillery();
            return true;
        case buttonVolumeDown:
            volumeDown();
            return true;
        case buttonVolumeUp:
            volumeUp();
            return true;
        default:
            return true;
    }
}

FrameSights sights{};

// With no screen (a game checked by its rules alone) the frame is stepped,
// not drawn: the drawing only reads what the step did.
void runMissionFrame(int mission) {
    const Outcome outcome = stepBattle(platformControls, screen ? &sights : nullptr);
    if (screen) drawMissionFrame(mission, sights);
    // Its START ends the run, and with it the mission loop.
    if (outcome == Outcome::lastMissionWon) showGameOver();
    waitForFrame(missionPace, buildPacing, missionFrameDelay, sdlClock);
    flipScreen();
}

}  // namespace

void runMission() {
    while (battle.leaveMission != 1) {
        if (TouchState* state = readTouch(); state && state->pressed == 1) applyTouch(*state);
        if (handleMissionEvents()) stepFrame();
    }
}

bool handleMissionEvents() {
    SDL_Event event;
    while (pollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The rest of the queue waits for the next pass.
                return false;
            case SDL_JOYBUTTONDOWN:
                if (!handleButtonDown(event.jbutton.button)) return false;
                break;
            case SDL_JOYBUTTONUP:
                if (event.jbutton.button == buttonX) releaseFire();
                break;
            default:
                break;
        }
    }
    return true;
}

// The one place where a mission's pass moves on to another screen: the
// results once a mission is won, the next briefing, the game over.
void stepFrame() {
    if (battle.missionComplete == 1) {
        showResults();
        if (isMission(battle.stage)) showBriefing(missionNumber(battle.stage));
    }
    if (battle.stage == Stage::gameOver) {
        showGameOver();
        return;
    }
    if (!isMission(battle.stage)) return;
    runMissionFrame(missionNumber(battle.stage));
}
