// The panel's calibration file ("/etc/pointercal"): whatever it holds, the
// calibration that comes out has a divisor other than 0, and turning any raw
// position into a screen position never overflows.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "input/touch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("HTL_POINTERCAL", fuzzing::scratchPath("pointercal").c_str(), 1);
    // A device of samples rather than the mouse: only then is the file read.
    setenv("HTL_TOUCH_DEVICE", "/dev/null", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::writeFile(fuzzing::scratchPath("pointercal"), data, size);
    openTouchscreen();
    fuzzing::check(touchDevice >= 0, "the sample device opens");
    fuzzing::check(calibration[6] != 0, "the divisor is never 0");
    if (size == 0) fuzzing::check(calibration == builtInCalibration, "an empty file keeps the built-in values");
    // The raw range of the panel's 12-bit converter and the extremes of the
    // 16-bit fields, each averaged over six samples.
    for (int32_t raw : {0, 1, 243, 3613, 4095, 65535}) {
        calibrateTouchX(raw);
        calibrateTouchY(raw);
    }
    close(touchDevice);
    touchDevice = -1;
    return 0;
}
