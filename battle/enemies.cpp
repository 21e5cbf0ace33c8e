#include "battle/enemies.h"

#include "battle/animation.h"
#include "battle/events.h"
#include "battle/lanes.h"
#include "battle/random.h"
#include "battle/state.h"
#include "battle/shooting.h"

namespace {

// The walk moves on every fourth update: the counter runs 0, 1, 2, 3.
constexpr int32_t lastStepCount = 3;

void walkToward(Actor& enemy, int32_t sign, bool beyondBaseLine) {
    if (beyondBaseLine) {
        baseOverrun();
        return;
    }
    if (enemy.stepCounter == lastStepCount) {
        enemy.stepCounter = 0;
        enemy.x += sign * enemy.step;
    } else {
        enemy.stepCounter += 1;
    }
}

}  // namespace

void respawnEnemy(Actor& enemy) {
    if (!isMission(battle.stage)) return;
    const MissionLanes& mission = missionLanes[missionNumber(battle.stage) - 1];
    enemy.frame = 0;
    enemy.frameIndex = 0;
    enemy.action = actionWalking;
    enemy.active = 1;
    // Even an enemy that will walk left starts facing right; its walk in the
    // same update turns it.
    enemy.facing = 1;
    // The lane is always drawn before the row.
    const Lane& lane = mission.lanes[nextRandom(battle.random) % mission.count];
    enemy.y = nextRandom(battle.random) % entryRowCount + entryRowTop;
    enemy.x = lane.x;
    enemy.direction = lane.direction;
    (lane.direction == 1 ? enemy.maxX : enemy.minX) = lane.baseLine;
}

void walk(Actor& enemy) {
    if (enemy.direction == 0) {
        enemy.facing = -1;
        walkToward(enemy, -1, enemy.x < enemy.minX);
    } else if (enemy.direction == 1) {
        enemy.facing = 1;
        walkToward(enemy, 1, enemy.x > enemy.maxX);
    }
}

void updateEnemy(Actor& enemy) {
    if (enemy.active != 1 && battle.spawningStopped == 0) respawnEnemy(enemy);
    // A free enemy gets here only once the reinforcements have come, and its
    // action still runs unseen: a walker can still overrun the base, a dying
    // soldier still scores, a wreck is destroyed again.
    switch (enemy.action) {
        case actionAboutToWalk:
            stepAnimation(enemy);
            setAction(enemy, actionWalking);
            break;
        case actionWalking:
            // Every enemy, vehicles too, walks one pixel a step.
            enemy.step = 1;
            walk(enemy);
            stepAnimation(enemy);
            break;
        case actionPlayOnce:
            if (stepAnimation(enemy)) setAction(enemy, actionAboutToWalk);
            break;
        case actionDying:
            soldierDying(enemy);
            break;
        case actionDestroyed:
            vehicleDestroyed(enemy);
            break;
        default:
            break;
    }
}
