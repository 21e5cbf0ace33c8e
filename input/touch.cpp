#include "input/touch.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "battle/state.h"
#include "battle/shooting.h"
#include "graphics/images.h"
#include "platform/touchPanel.h"

std::array<std::array<uint16_t, 2>, touchHistorySize> touchHistory{};
int touchHistoryPos = 0;
std::array<int32_t, calibrationSize> calibration = builtInCalibration;
int touchDevice = -1;

namespace {

// The largest x a touch may have in each mission: the battlefield's width less one.
constexpr std::array<int32_t, 4> touchMaxX{319, 479, 799, 1039};
constexpr int32_t touchMaxY = 239;

// Kept from pass to pass: a short read leaves the bytes it did not deliver.
unsigned char sampleBuffer[touchSampleSize];
TouchState touchState{};

uint16_t sampleField(int offset) {
    return static_cast<uint16_t>(sampleBuffer[offset] | sampleBuffer[offset + 1] << 8);
}

// Reads up to seven integers the way "%d %d %d %d %d %d %d" scans them:
// each after optional white space, stopping at the first that is not a
// number. Values out of the int range are clamped rather than overflowing.
void scanCalibration(FILE* file) {
    for (int i = 0; i < calibrationSize; ++i) {
        char text[32];
        int c = std::fgetc(file);
        while (c != EOF && std::isspace(c)) c = std::fgetc(file);
        int length = 0;
        if (c == '-' || c == '+') {
            text[length++] = static_cast<char>(c);
            c = std::fgetc(file);
        }
        int digits = 0;
        while (c != EOF && std::isdigit(c)) {
            if (length < static_cast<int>(sizeof text) - 1) text[length++] = static_cast<char>(c);
            ++digits;
            c = std::fgetc(file);
        }
        if (digits == 0) return;
        if (c != EOF) std::ungetc(c, file);
        text[length] = '\0';
        const long long value = std::strtoll(text, nullptr, 10);
        calibration[i] = static_cast<int32_t>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
    }
}

void readCalibration() {
    calibration = builtInCalibration;
    if (FILE* file = std::fopen(touchCalibrationPath(), "r")) {
        scanCalibration(file);
        std::fclose(file);
    }
    // A divisor of 0 cannot be right: trust none of the file's values.
    if (calibration[6] == 0) calibration = builtInCalibration;
}

void recordHistory(uint16_t x, uint16_t y) {
    if (touchState.pressed == 1) {
        // A new press: its first sample stands for the whole history.
        for (auto& pair : touchHistory) pair = {x, y};
    } else if (touchState.penDown == 1) {
        touchHistory[touchHistoryPos] = {x, y};
        touchHistoryPos = (touchHistoryPos + 1) % touchHistorySize;
    }
}

// Signed 32-bit arithmetic, wrapping rather than overflowing.
int32_t calibrate(int32_t average, int32_t scale, int32_t offset) {
    const int32_t value = static_cast<int32_t>(static_cast<int64_t>(scale) * average + offset);
    const int32_t divisor = calibration[6];
    if (divisor == 65536) return value >> 16;  // arithmetic: toward minus infinity
    if (divisor == -1 && value == INT32_MIN) return value;
    return value / divisor;
}

int32_t clampTo(int32_t value, int32_t low, int32_t high) { return value < low ? low : value > high ? high : value; }

// The battlefield's right edge in the current mission; between missions the
// widest battlefield, which every mission's camera also stays within.
int32_t battlefieldMaxX() {
    return isMission(battle.stage) ? touchMaxX[missionNumber(battle.stage) - 1] : touchMaxX.back();
}

}  // namespace

int32_t calibrateTouchX(int32_t averageX) { return calibrate(averageX, calibration[0], calibration[2]); }

int32_t calibrateTouchY(int32_t averageY) { return calibrate(averageY, calibration[4], calibration[5]); }

void openTouchscreen() {
    touchDevice = openTouchDevice();
    touchState = TouchState{};
    readCalibration();
    touchHistoryPos = 0;
}

TouchState* readTouch() {
    if (touchDevice < 0) return nullptr;
    readTouchDevice(touchDevice, sampleBuffer, touchSampleSize);
    const uint16_t wasDown = touchState.penDown;
    touchState.penDown = sampleField(0) != 0 ? 1 : 0;
    touchState.pressed = touchState.penDown == 1 && wasDown == 0 ? 1 : 0;
    recordHistory(sampleField(2), sampleField(4));

    int32_t sumX = 0, sumY = 0;
    for (const auto& pair : touchHistory) {
        sumX += pair[0];
        sumY += pair[1];
    }
    const int32_t x = calibrateTouchX(sumX / touchHistorySize);
    const int32_t y = calibrateTouchY(sumY / touchHistorySize);
    if (isMission(battle.stage)) {
        touchState.x = static_cast<uint16_t>(clampTo(x, 0, touchMaxX[missionNumber(battle.stage) - 1]));
        touchState.y = static_cast<uint16_t>(clampTo(y, 0, touchMaxY));
    }
    return &touchState;
}

void applyTouch(const TouchState& state) {
    // The panel gives a screen point; the crosshair and the shot live on the
    // battlefield, which the camera has scrolled by scrollX. The panel's own
    // limit is the battlefield's width, not the screen's, so a point far
    // right on a scrolled screen would lie past the battlefield's edge, where
    // the keys can never take the crosshair: the world position is kept on it.
    const int32_t worldX = clampTo(state.x + battle.scrollX, 0, battlefieldMaxX());
    battle.crosshair.x = worldX - battle.crosshair.width / 2;
    battle.crosshair.y = state.y - battle.crosshair.height / 2;
    battle.shot.x = worldX;
    battle.shot.y = state.y;
    fire();
    battle.shot.active = 1;
}
