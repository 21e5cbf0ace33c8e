#include "battle/events.h"

#include "assets/loadAssets.h"

int32_t& artilleryReady = artilleryIcon.active;
int32_t spawningStopped = 0;
