#include "battle/shooting.h"

#include "audio/sound.h"
#include "audio/sounds.h"
#include "battle/animation.h"
#include "battle/state.h"

namespace {

constexpr double hitBoxShare = 0.6;
constexpr int soldierDyingAction = 3;
constexpr int vehicleDestroyedAction = 5;

void takeHit(Actor& target, int lastAction) {
    if (!hitTest(battle.shot, target)) return;
    target.life -= 1;
    battle.shot.active = 0;
    if (target.life <= 0) setAction(target, lastAction);
}

}  // namespace

// Touching edges do not count: a target at x 100 with width 20 ends at 112, and a shot at x 112
// misses.
bool hitTest(const Actor& s, const Actor& t) {
    return s.active == 1 && t.active == 1 &&
           static_cast<double>(s.x) + hitBoxShare * s.width > t.x &&
           s.x < static_cast<double>(t.x) + hitBoxShare * t.width &&
           static_cast<double>(s.y) + hitBoxShare * s.height > t.y &&
           s.y < static_cast<double>(t.y) + hitBoxShare * t.height;
}

void fire() {
    for (Actor& soldier : battle.blueSoldiers) takeHit(soldier, soldierDyingAction);
    for (Actor& soldier : battle.greenSoldiers) takeHit(soldier, soldierDyingAction);
    takeHit(battle.tank, vehicleDestroyedAction);
    takeHit(battle.jeep, vehicleDestroyedAction);
    playSound(shotSound);
}
