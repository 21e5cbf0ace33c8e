// Enemy soldiers and vehicles: entering at a random lane and walking to the base.
#pragma once

#include "graphics/actor.h"

// The enemy actions.
enum EnemyAction : int {
    actionAboutToWalk = 0,
    actionWalking = 1,
    actionPlayOnce = 2,
    actionDying = 3,
    actionIdle = 4,
    actionDestroyed = 5,
};

// One enemy's update for the frame: a free enemy re-enters
// (unless the reinforcements have come), then its action runs.
void updateEnemy(Actor& enemy);

// Puts a free enemy back on the battlefield at a random lane and row.
void respawnEnemy(Actor& enemy);

// One walking update: a pixel every fourth update toward the base; beyond
// the base line, the base is overrun.
void walk(Actor& enemy);
