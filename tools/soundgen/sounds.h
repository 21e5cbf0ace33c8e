// The game's four sound effects and its music loop, synthesised here.
#pragma once

#include "wav.h"

namespace snd {

Wave makeShotSound();              // 16-bit mono 8000 Hz, 0.26 s
Wave makeVehicleDestroyedSound();  // 8-bit mono 11025 Hz, 1.08 s
Wave makeSoldierDeathSound();      // 16-bit mono 22050 Hz, 0.81 s
Wave makeExplosionSound();         // 16-bit mono 8000 Hz, 2.18 s
Wave makeMusic();                  // 16-bit stereo 22050 Hz, 45 to 120 s, loops seamlessly

}  // namespace snd
