// What a mission starts with once its briefing is accepted.
#include <array>

#include "assets/loadAssets.h"
#include "audio/music.h"
#include "battle/events.h"
#include "battle/pools.h"
#include "battle/run.h"
#include "battle/setupMission.h"
#include "graphics/battlefield.h"
#include "graphics/images.h"
#include "graphics/tileMap.h"
#include "platform/platform.h"
#include "platform/waiting.h"
#include "shell/hud.h"
#include "shell/screens.h"

namespace {

constexpr int32_t countdownUnchanged = -1;  // mission 4 has no countdown

struct MissionStart {
    int32_t countdown;   // seconds until the reinforcements
    int32_t crosshairX;
    int32_t scrollX;
};

constexpr std::array<MissionStart, 4> missionStarts{{
    {120, 270, 0},
    {240, 330, 0},
    {300, 390, 320},
    {countdownUnchanged, 530, 0},
}};

}  // namespace

int nextGameState(int state) { return state >= 1 && state <= 4 ? state % 4 + 1 : state; }

void startMission(int mission) {
    setupMission();
    // A mouse moved on the briefing must not throw the crosshair on the first frame.
    forgetPointerMove();
    const MissionStart& start = missionStarts[mission - 1];
    if (start.countdown != countdownUnchanged) countdown = start.countdown;
    crosshair.x = start.crosshairX;
    scrollX = start.scrollX;
    scrollY = 0;
    artilleryReady = 0;
    gameState = mission;
    crosshair.maxX = groundLayer[mission - 1].pixelWidth - crosshair.width;
    leaveMission = 0;
    spawningStopped = 0;
    // What the frames would otherwise draw again and again is drawn here,
    // once: the battlefield and the status line's texts.
    composeBattlefield(tileSheet, groundLayer[mission - 1], objectLayer[mission - 1]);
    letThePageBreathe();
    prepareHud(mission);
    startMusic();
}
