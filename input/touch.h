// Aiming and firing with the touch panel: a tap centres the crosshair on the
// calibrated point and fires there.
#pragma once

#include <array>
#include <cstdint>

struct TouchState {
    uint16_t x;        // calibrated and clamped, in pixels
    uint16_t y;
    uint16_t penDown;  // 1 while the latest sample has the pen down
    uint16_t pressed;  // 1 only on the first pen-down sample after a pen-up one
};

// The last six raw positions; their average is what the calibration turns
// into a screen position.
constexpr int touchHistorySize = 6;
extern std::array<std::array<uint16_t, 2>, touchHistorySize> touchHistory;
// The next pair to overwrite; wraps from 5 back to 0.
extern int touchHistoryPos;

// c0 to c6 of the panel's calibration: x = (c0 * ax + c2) / c6,
// y = (c4 * ay + c5) / c6; c1 and c3 are read and not used.
constexpr int calibrationSize = 7;
constexpr std::array<int32_t, calibrationSize> builtInCalibration{6203, 0, -1501397, 0, -4200, 16132680, 65536};
extern std::array<int32_t, calibrationSize> calibration;

// Negative while no touch panel is open.
extern int touchDevice;

// The calibration applied to an averaged raw position, before clamping.
int32_t calibrateTouchX(int32_t averageX);
int32_t calibrateTouchY(int32_t averageY);

// Opens the panel and reads its calibration; values the file does not supply
// keep their built-in ones, and a divisor of 0 falls back to all seven.
void openTouchscreen();

// Reads one sample; nullptr when there is no panel.
TouchState* readTouch();

// Centres the crosshair on the touched battlefield point, places the shot
// there, fires, and arms the shot.
void applyTouch(const TouchState& state);
