#include "input/controls.h"

#include "platform/input.h"

const FrameControls platformControls{updateButtons, buttonHeld, takePointerMove};
