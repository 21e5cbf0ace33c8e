// The browser's touch screen as the handheld's touch panel: a finger on the
// canvas is the pen. Each touch becomes a 16-byte sample as the panel gives
// them (pen pressure, then x and y), in the panel's own units: those that
// the panel's built-in calibration, which every build uses when it has no
// calibration file, turns back into the canvas pixel touched. A game
// recorded from a phone's taps so plays back the same on a desktop. A mission reads the panel
// every pass and aims and fires where the finger came down, by the panel's
// own rules; a screen that waits for a button takes the same touch as a
// click. Whichever reads the touch first takes it whole: a finger that went
// on from a briefing does not also fire in the mission behind it, and a tap
// in a mission never reaches the mouse's fire button as well.
#include <emscripten.h>

#include <cstdint>

#include "input/touch.h"
#include "platform/inputLayer.h"
#include "platform/touchPanel.h"

namespace {

// No calibration file: the built-in one, x = (c0 * ax + c2) / c6 and
// y = (c4 * ay + c5) / c6, with c6 = 65536 (a shift, toward minus infinity).
constexpr const char* calibrationFile = "/pointercal";
constexpr auto& c = builtInCalibration;
static_assert(c[6] == 65536 && c[0] > 0 && c[4] < 0, "the panel's units below assume this calibration");

constexpr int32_t calibrated(int32_t raw, int32_t scale, int32_t offset) {
    return static_cast<int32_t>((static_cast<int64_t>(scale) * raw + offset) >> 16);
}

// The smallest reading that x calibrates from (x grows with the reading)...
constexpr uint16_t panelX(int32_t x) {
    return static_cast<uint16_t>((static_cast<int64_t>(x) * 65536 - c[2] + c[0] - 1) / c[0]);
}
// ...and the largest for y (which shrinks as the reading grows).
constexpr uint16_t panelY(int32_t y) { return static_cast<uint16_t>((c[5] - static_cast<int64_t>(y) * 65536) / -c[4]); }

constexpr bool everyPixelComesBack() {
    for (int32_t x = 0; x < 320; ++x)
        if (calibrated(panelX(x), c[0], c[2]) != x) return false;
    for (int32_t y = 0; y < 240; ++y)
        if (calibrated(panelY(y), c[4], c[5]) != y) return false;
    return true;
}
static_assert(everyPixelComesBack(), "every canvas pixel is a reading the calibration maps back to it");

void putField(unsigned char* buffer, int offset, uint16_t value) {
    buffer[offset] = static_cast<unsigned char>(value & 0xff);
    buffer[offset + 1] = static_cast<unsigned char>(value >> 8);
}

// The first finger down on the canvas is the pen until it lifts; other
// fingers meanwhile are ignored. Each of its touches is kept as a sample, and
// its start and end also wait in SDL's queue as a left click, taken back by
// the panel if a mission reads the sample first. The page stops the browser
// from scrolling, zooming or making mouse events of its own from the touch.
EM_JS(void, listenToTouches, (), {
    var canvas = Module['canvas'];
    var panel = Module['touchPanel'] = {samples: [], stroke: null};
    var maxSamples = 256;
    function clamp(value, high) { return Math.max(0, Math.min(high, value)); }
    function keep(stroke, down, touch) {
        var rect = canvas.getBoundingClientRect();
        if (rect.width <= 0 || rect.height <= 0) return;
        var x = Math.floor((touch.clientX - rect.left) * canvas.width / rect.width);
        var y = Math.floor((touch.clientY - rect.top) * canvas.height / rect.height);
        if (panel.samples.length >= maxSamples) panel.samples.shift();
        panel.samples.push({stroke: stroke, down: down, x: clamp(x, canvas.width - 1), y: clamp(y, canvas.height - 1)});
    }
    function click(stroke, type, touch) {
        var event = {type: type, button: 0, pageX: touch.pageX, pageY: touch.pageY};
        stroke.clicks.push(event);
        SDL.events.push(event);
    }
    function penTouch(list, stroke) {
        for (var i = 0; i < list.length; i++)
            if (list[i].identifier === stroke.id) return list[i];
        return null;
    }
    function onTouch(event) {
        if (event.target !== canvas) return;
        if (event.cancelable) event.preventDefault();
        event.stopImmediatePropagation();
        if (event.type === 'touchstart') {
            if (panel.stroke) return;
            var first = event.changedTouches[0];
            var stroke = panel.stroke = {id: first.identifier, clicks: [], use: null};
            click(stroke, 'mousedown', first);
            keep(stroke, 1, first);
            return;
        }
        var stroke = panel.stroke;
        if (!stroke) return;
        var touch = penTouch(event.changedTouches, stroke);
        if (!touch) return;
        if (event.type === 'touchmove') {
            keep(stroke, 1, touch);
            return;
        }
        keep(stroke, 0, touch);
        if (stroke.use !== 'pen') click(stroke, 'mouseup', touch);
        panel.stroke = null;
    }
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
        window.addEventListener(type, onTouch, {capture: true, passive: false});
    });
});

// The oldest sample of a touch the panel takes, written as the panel's
// 16 bytes; 0 when there is none.
EM_JS(int, takeTouchSample, (unsigned char* buffer, int size), {
    var panel = Module['touchPanel'];
    if (!panel) return 0;
    while (panel.samples.length > 0) {
        var sample = panel.samples.shift();
        var stroke = sample.stroke;
        if (stroke.use === null) {
            var clicked = stroke.clicks.some(function(event) { return SDL.events.indexOf(event) < 0; });
            stroke.use = clicked ? 'click' : 'pen';
            if (!clicked) SDL.events = SDL.events.filter(function(event) { return stroke.clicks.indexOf(event) < 0; });
        }
        if (stroke.use !== 'pen') continue;
        var bytes = [sample.down, 0, sample.x & 255, sample.x >> 8, sample.y & 255, sample.y >> 8];
        for (var i = 0; i < size; i++) HEAPU8[buffer + i] = i < bytes.length ? bytes[i] : 0;
        return Math.min(size, 16);
    }
    return 0;
});

}  // namespace

int openMachineTouchDevice() {
    static bool listening = false;
    if (!listening) listenToTouches();
    listening = true;
    return 0;
}

int readMachineTouchDevice(int, unsigned char* buffer, int size) {
    const int got = takeTouchSample(buffer, size);
    if (got < 6) return got;
    putField(buffer, 2, panelX(buffer[2] | buffer[3] << 8));
    putField(buffer, 4, panelY(buffer[4] | buffer[5] << 8));
    return got;
}

// Never written: the built-in calibration holds.
const char* touchCalibrationPath() { return calibrationFile; }
