// The console's buttons as the game numbers them: the buttons of joystick 0,
// which every build's platform hands the game, whatever the machine's own
// controls are.
#pragma once

enum Button : int {
    buttonUp = 0,
    buttonUpLeft = 1,
    buttonLeft = 2,
    buttonDownLeft = 3,
    buttonDown = 4,
    buttonDownRight = 5,
    buttonRight = 6,
    buttonUpRight = 7,
    buttonStart = 8,
    buttonB = 13,
    buttonX = 15,
    buttonVolumeUp = 16,
    buttonVolumeDown = 17,
    // Not the console's: a desktop's pause key, and its window losing the
    // player's attention. The handheld never sends them.
    buttonPause = 18,
    buttonFocusLost = 19,
};

// One more than the highest button number.
constexpr int buttonLimit = 20;
