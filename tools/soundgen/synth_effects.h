// The synthesis behind each sound effect. Each renderer fills `count` mono
// samples at `rate` with a raw, un-normalised signal that starts at the very
// first sample; effects.cpp owns the formats, the end fade and the level.
#pragma once

#include <vector>

namespace snd {

std::vector<double> renderShot(int rate, int count);
std::vector<double> renderVehicleDestroyed(int rate, int count);
std::vector<double> renderSoldierDeath(int rate, int count);
std::vector<double> renderExplosion(int rate, int count);

}  // namespace snd
