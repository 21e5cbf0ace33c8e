#include "input/controls.h"

#include "platform/platform.h"

namespace {

int heldOnThisMachine(int button) { return buttonHeld(joystick, button); }

}  // namespace

const FrameControls platformControls{updateButtons, heldOnThisMachine, takePointerMove};
