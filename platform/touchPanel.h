// The touch panel: 16-byte samples, read one per call, and the calibration
// that turns them into screen pixels. A desktop has none (its mouse aims the
// crosshair instead); a file named by HTL_TOUCH_DEVICE is read as the panel
// when set (for tests). The browser turns its touches into the panel's
// samples.
#pragma once

constexpr int touchSampleSize = 16;
int openTouchDevice();  // negative when there is none
int readTouchDevice(int device, unsigned char* buffer, int size);  // bytes read

// Where the panel's calibration is kept ("/etc/pointercal"; on a desktop,
// and in the handheld's test build, HTL_POINTERCAL may name another file).
const char* touchCalibrationPath();
