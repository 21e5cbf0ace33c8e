// The touch panel's 16-byte samples, in any number and any state of the game:
// the position stays on the battlefield, the pen flags stay flags, and a tap
// puts the crosshair and the shot on the battlefield.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "battle/state.h"
#include "fuzz_support.h"
#include "graphics/images.h"
#include "input/touch.h"
#include "platform/touchPanel.h"

namespace {

// The battlefields' widths, missions 1 to 4.
constexpr std::array<int32_t, 4> battlefieldWidths{320, 480, 800, 1040};

int32_t widthOf(int32_t state) { return state >= 1 && state <= 4 ? battlefieldWidths[state - 1] : 1040; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("HTL_TOUCH_DEVICE", fuzzing::scratchPath("device").c_str(), 1);
    setenv("HTL_POINTERCAL", fuzzing::scratchPath("no-calibration").c_str(), 1);
    battle.crosshair.width = battle.crosshair.height = 16;
    return 0;
}

// The first byte picks gameState (0 to 5), the next two the camera within
// what it can show; the rest is what the device delivers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    battle.stage = static_cast<Stage>(data[0] % 6);
    const int32_t width = widthOf(data[0] % 6);
    battle.scrollX = (data[1] | data[2] << 8) % (width - 320 + 1);
    fuzzing::writeFile(fuzzing::scratchPath("device"), data + 3, size - 3);
    openTouchscreen();
    fuzzing::check(touchDevice >= 0, "the sample file opens");
    // One read more than there are samples: the last one comes up short.
    const size_t reads = (size - 3) / touchSampleSize + 2;
    for (size_t i = 0; i < reads; ++i) {
        const TouchState* state = readTouch();
        fuzzing::check(state != nullptr, "an open device gives a state");
        fuzzing::check(state->penDown <= 1 && state->pressed <= 1, "pen flags are 0 or 1");
        fuzzing::check(state->pressed == 0 || state->penDown == 1, "a press has the pen down");
        fuzzing::check(state->y <= 239, "y is on the screen");
        fuzzing::check(state->x < width, "x is on the battlefield");
        fuzzing::check(touchHistoryPos >= 0 && touchHistoryPos < touchHistorySize, "the history position wraps");
        if (state->pressed != 1) continue;
        applyTouch(*state);
        fuzzing::check(battle.shot.x >= 0 && battle.shot.x < width, "a tap lands on the battlefield");
        fuzzing::check(battle.shot.y == state->y, "a tap lands at the touched height");
        fuzzing::check(battle.crosshair.x == battle.shot.x - 8 && battle.crosshair.y == battle.shot.y - 8,
                       "the crosshair centres on the tap");
        fuzzing::check(battle.shot.active == 1, "the shot is armed");
    }
    close(touchDevice);
    touchDevice = -1;
    return 0;
}
