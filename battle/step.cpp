#include "battle/step.h"

#include "battle/crosshair.h"
#include "battle/enemies.h"
#include "battle/events.h"
#include "battle/missions.h"
#include "battle/setupMission.h"
#include "battle/shooting.h"
#include "graphics/images.h"

namespace {

// The camera keeps the crosshair's left edge drifting toward this x.
constexpr int32_t cameraAnchor = 128;
constexpr int32_t cameraDivisor = 30;

void see(FrameSights* sights, const Actor& enemy) {
    if (!sights || enemy.active == 0) return;
    sights->enemies[static_cast<size_t>(sights->count++)] = {&enemy, enemy.x, enemy.y, enemy.frame, enemy.facing};
}

// Painter's order: an enemy is updated (and seen) when the pass reaches the
// row of its lower edge. One that moves to a later row during its update is
// met again there.
void meetOnRow(Actor& enemy, int32_t row, FrameSights* sights) {
    if (enemy.y + enemy.height != row) return;
    updateEnemy(enemy);
    see(sights, enemy);
}

template <size_t Size>
void updateEnemiesOnRow(std::array<Actor, Size>& pool, int32_t row, FrameSights* sights) {
    for (Actor& enemy : pool) meetOnRow(enemy, row, sights);
}

void updateEnemiesInRowOrder(int mission, FrameSights* sights) {
    const int32_t top = battle.crosshair.height - 20, bottom = battle.crosshair.height + 259;
    for (int32_t row = top; row <= bottom; ++row) {
        updateEnemiesOnRow(battle.blueSoldiers, row, sights);
        updateEnemiesOnRow(battle.greenSoldiers, row, sights);
        if (mission < 2) continue;
        meetOnRow(battle.tank, row, sights);
        meetOnRow(battle.jeep, row, sights);
    }
}

template <size_t Size, typename Update>
void updateRing(std::array<Actor, Size>& ring, Update update) {
    for (Actor& record : ring) update(record);
}

// An artillery explosion that ends in the same frame as a reinforcement
// explosion leaves missionComplete at 0: the artillery ring comes last.
void updateRings() {
    updateRing(battle.corpses, updateCorpse);
    updateRing(battle.wreckExplosions, updateWreckExplosion);
    updateRing(battle.overrunExplosions, updateOverrunExplosion);
    updateRing(battle.reinforcementExplosions, [](Actor& r) { updateEventExplosion(r, 1); });
    updateRing(battle.artilleryExplosions, [](Actor& r) { updateEventExplosion(r, 0); });
}

Outcome outcomeOfFrame(const MissionRules& rules) {
    if (rules.killTarget != noKillTarget && battle.score == rules.killTarget) return Outcome::lastMissionWon;
    if (battle.stage == Stage::gameOver) return Outcome::lost;
    if (battle.missionComplete == 1) return Outcome::missionWon;
    return Outcome::goingOn;
}

}  // namespace

void startBattle(int mission) {
    setupMission();
    const MissionRules& rules = missionRules[static_cast<size_t>(mission - 1)];
    if (rules.countdown != countdownUnchanged) battle.countdown = rules.countdown;
    battle.crosshair.x = rules.crosshairX;
    battle.scrollX = rules.scrollX;
    battle.scrollY = 0;
    battle.artilleryReady = 0;
    battle.stage = missionStage(mission);
    battle.crosshair.maxX = groundLayer[mission - 1].pixelWidth - battle.crosshair.width;
    battle.leaveMission = 0;
    battle.spawningStopped = 0;
}

Outcome stepBattle(const FrameControls& controls, FrameSights* sights) {
    const int mission = missionNumber(battle.stage);
    const MissionRules& rules = missionRules[static_cast<size_t>(mission - 1)];
    if (rules.timed) tickCountdown();
    if (sights) {
        sights->cameraX = battle.scrollX;
        sights->cameraY = battle.scrollY;
        sights->count = 0;
    }
    updateCrosshair(controls);
    updateEnemiesInRowOrder(mission, sights);
    updateRings();
    followCamera(battle.crosshair, groundLayer[mission - 1], cameraDivisor);
    return outcomeOfFrame(rules);
}

void pressFire() {
    // Holding X fires once; the shot is armed only after firing, so a
    // mission's first press never hits.
    if (battle.crosshair.fireLatch == 1) return;
    fire();
    battle.crosshair.fireLatch = 1;
    battle.shot.active = 1;
}

void releaseFire() { battle.crosshair.fireLatch = 0; }

void callArtillery() {
    // Only a timed mission's frames ready the strike; the last mission's never do.
    if (battle.artilleryReady != 1) return;
    artilleryStrike();
    battle.artilleryReady = 0;
}

Outcome leaveRun() {
    battle.stage = Stage::mission1;
    battle.leaveMission = 1;
    return Outcome::left;
}

void bankMissionKills() { battle.totalScore = battle.totalScore + battle.score; }

void moveToNextMission() {
    battle.missionComplete = 0;
    battle.stage = stageAfterResults(battle.stage);
    battle.leaveMission = 0;
}

void endRun() {
    battle.totalScore = 0;
    battle.stage = Stage::mission1;
    battle.leaveMission = 1;
}

void followCamera(const Actor& target, const TileMap& map, int32_t divisor) {
    // Signed division truncates toward zero: the camera rests once the
    // crosshair is less than `divisor` pixels from where it wants it.
    battle.scrollX = battle.scrollX + (target.x - battle.scrollX - cameraAnchor) / divisor;
    if (battle.scrollX <= 0) battle.scrollX = 0;
    if (battle.scrollX >= map.pixelWidth - screenWidth) battle.scrollX = map.pixelWidth - screenWidth;
}
