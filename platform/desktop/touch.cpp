// The desktop's touch panel: none, unless a file of samples is named (tests).
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/inputLayer.h"
#include "platform/touchPanel.h"

int openMachineTouchDevice() {
    const char* path = std::getenv("HTL_TOUCH_DEVICE");
    return path ? open(path, O_RDONLY | O_NOCTTY) : -1;
}

int readMachineTouchDevice(int device, unsigned char* buffer, int size) {
    return static_cast<int>(read(device, buffer, static_cast<size_t>(size)));
}

const char* touchCalibrationPath() {
    const char* path = std::getenv("HTL_POINTERCAL");
    return path ? path : "/etc/pointercal";
}
