// What a mission starts with once its briefing is accepted.
#include "assets/loadAssets.h"
#include "audio/music.h"
#include "battle/step.h"
#include "graphics/battlefield.h"
#include "graphics/tileMap.h"
#include "platform/input.h"
#include "platform/waiting.h"
#include "shell/hud.h"
#include "shell/screens.h"

void startMission(int mission) {
    startBattle(mission);
    // A mouse moved on the briefing must not throw the crosshair on the first frame.
    forgetPointerMove();
    // What the frames would otherwise draw again and again is drawn here,
    // once: the battlefield and the status line's texts.
    composeBattlefield(tileSheet, groundLayer[mission - 1], objectLayer[mission - 1]);
    letThePageBreathe();
    prepareHud(mission);
    startMusic();
}
