// The frame's controls as the machine gives them: its buttons and its mouse,
// through the platform's input and whatever layer stands on it.
#include "input/crosshair.h"
#include "platform/platform.h"

namespace {

int heldOnThisMachine(int button) { return buttonHeld(joystick, button); }

}  // namespace

const FrameControls platformControls{updateButtons, heldOnThisMachine, takePointerMove};

void updateCrosshair() { updateCrosshair(platformControls); }
