// The desktop's touch panel: the left mouse button, or a file of samples.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdlib>

#include "platform/desktop_input.h"
#include "platform/desktop_pointer.h"
#include "platform/platform.h"

namespace {

// Stands for the mouse where a device descriptor is expected; no file
// descriptor ever has this number.
constexpr int pointerDevice = INT_MAX;

struct PenSample {
    Uint16 pressure, x, y;
    Uint32 time;
};

// Pen samples not yet read, oldest first; it drops the newest when full.
constexpr int pointerQueueSize = 8;
std::array<PenSample, pointerQueueSize> queue{};
int queued = 0;
PenSample lastSample{};

// A press is read within a frame or two during a mission; one older than this
// was made on a screen that does not read the pen, and must not fire later.
constexpr Uint32 stalePressMilliseconds = 250;

void encode(const PenSample& sample, unsigned char* buffer, int size) {
    const Uint16 fields[3] = {sample.pressure, sample.x, sample.y};
    for (int i = 0; i < size && i < touchSampleSize; ++i)
        buffer[i] = i < 6 ? static_cast<unsigned char>(fields[i / 2] >> (8 * (i % 2))) : 0;
}

PenSample nextPointerSample() {
    const Uint32 now = SDL_GetTicks();
    while (queued > 0) {
        const PenSample sample = queue[0];
        for (int i = 1; i < queued; ++i) queue[i - 1] = queue[i];
        --queued;
        if (sample.pressure == 0 || now - sample.time <= stalePressMilliseconds) {
            lastSample = sample;
            break;
        }
    }
    return lastSample;
}

}  // namespace

bool notePointerButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return true;
    if (queued < pointerQueueSize)
        queue[queued++] = {static_cast<Uint16>(button.type == SDL_MOUSEBUTTONDOWN ? 1 : 0), button.x, button.y,
                           SDL_GetTicks()};
    return true;
}

void forgetPointerSamples() {
    queued = 0;
    lastSample = {};
}

int openDesktopTouchDevice() {
    if (const char* path = std::getenv("HTL_TOUCH_DEVICE")) return open(path, O_RDONLY | O_NOCTTY);
    return pointerDevice;
}

int readDesktopTouchDevice(int device, unsigned char* buffer, int size) {
    if (device != pointerDevice) return static_cast<int>(read(device, buffer, static_cast<size_t>(size)));
    encode(nextPointerSample(), buffer, size);
    return size < touchSampleSize ? size : touchSampleSize;
}

bool desktopTouchGivesPixels(int device) { return device == pointerDevice; }

const char* touchCalibrationPath() {
    const char* path = std::getenv("HTL_POINTERCAL");
    return path ? path : "/etc/pointercal";
}
