// A mission frame's picture, drawn from the battle's state after its step:
// the battlefield, the enemies as the step saw them, the rings, the
// crosshair and the status line. Drawing reads the state and never changes it.
#pragma once

#include "battle/step.h"

void drawMissionFrame(int mission, const FrameSights& sights);
