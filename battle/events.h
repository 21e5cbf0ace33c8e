// The timed and triggered events of a mission: countdown, reinforcements,
// artillery strike and base overrun.
#pragma once

#include <cstdint>

// 1 while the artillery strike may be called. It is the artillery icon's
// `active` field, so the icon shows exactly while the strike is ready.
extern int32_t& artilleryReady;

// 1 once the reinforcements have arrived: no enemy re-enters after that.
extern int32_t spawningStopped;
