// The console's buttons as the game numbers them: the buttons of joystick 0.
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
};

// One more than the highest button number.
constexpr int buttonLimit = 18;
