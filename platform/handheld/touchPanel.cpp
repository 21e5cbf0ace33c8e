// The console's touch panel, read from its device, and its calibration file.
#include <fcntl.h>
#include <unistd.h>

#include "platform/handheld/places.h"
#include "platform/touchPanel.h"

int openTouchDevice() {
    return open(consolePlace("/dev/touchscreen/wm97xx", "HTL_TOUCH_DEVICE"), O_RDONLY | O_NOCTTY);
}

int readTouchDevice(int device, unsigned char* buffer, int size) {
    return static_cast<int>(read(device, buffer, static_cast<size_t>(size)));
}

const char* touchCalibrationPath() { return consolePlace("/etc/pointercal", "HTL_POINTERCAL"); }
