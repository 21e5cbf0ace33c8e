// A waiting screen's rest in the browser. Looking at the events every 2 ms,
// as a desktop does, woke the page 250 times a second for nothing: on a
// phone a title menu left alone cost a fifth of the processor, in battery.
// Here the game sleeps until the browser has an input event for it.
#include <emscripten.h>

#include "platform/waiting.h"

namespace {

// A gamepad's buttons are only read, never announced: while one is plugged
// in, the rest ends after a frame's time so that its presses are seen.
constexpr int gamepadLookInterval = 30;

// How long the game's code may run before it hands the page its turn, in
// the page's milliseconds: a phone four times slower than a desktop then
// spends a few tens of milliseconds in one task.
constexpr double busiestStretch = 4;

// When the page last had its turn: the end of the game's last sleep.
double lastTurnAt = 0;

void sleepNoTime() {
    emscripten_sleep(0);
    lastTurnAt = emscripten_get_now();
}

// Every input event the game takes, on its way to the browser's SDL, the
// touch panel and the page's buttons, ends the rest that waits for it, once
// all their listeners have run, so that the event waits in the game's queue
// when the game looks.
EM_JS(void, listenForInput, (), {
    // A click comes after its mouseup or touchend, perhaps in a task of its
    // own: "Save this game" asks for its copy then, and a waiting screen
    // must wake to hand it.
    var types = ['keydown', 'keyup', 'mousedown', 'mouseup', 'click', 'touchstart', 'touchend', 'touchcancel',
                 'pointerdown', 'pointerup', 'pointercancel', 'resize', 'fullscreenchange', 'gamepadconnected',
                 'gamepaddisconnected', 'focus', 'blur'];
    function wake() {
        var resume = Module['endRest'];
        if (resume) setTimeout(resume, 0);
    }
    types.forEach(function(type) { window.addEventListener(type, wake, true); });
    document.addEventListener('visibilitychange', wake, true);
});

// Sleeps (the game's code suspended) until an input event, or `longest`
// milliseconds when it is positive.
EM_ASYNC_JS(void, sleepUntilInput, (int longest), {
    await new Promise(function(resolve) {
        var ended = false;
        var timer = 0;
        function resume() {
            if (ended) return;
            ended = true;
            clearTimeout(timer);
            if (Module['endRest'] === resume) Module['endRest'] = null;
            resolve();
        }
        Module['endRest'] = resume;
        if (longest > 0) timer = setTimeout(resume, longest);
    });
});

EM_JS(int, gamepadPluggedIn, (), {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (var i = 0; i < pads.length; i++)
        if (pads[i]) return 1;
    return 0;
});

// Sleeps until an input event, or `longest` ms (0: no end but the input).
void restForInput(int longest) {
    static bool listening = false;
    if (!listening) listenForInput();
    listening = true;
    if (gamepadPluggedIn() && (longest == 0 || longest > gamepadLookInterval)) longest = gamepadLookInterval;
    sleepUntilInput(longest);
    lastTurnAt = emscripten_get_now();
}

}  // namespace

void restWhileWaiting() { restForInput(0); }

bool restsUntilInput() { return true; }

// A rest of no time is a sleep of none, which still hands the browser its
// turn; restForInput(0) would wait for an input with no end.
void restUntilInput(Uint32 longest) {
    if (longest == 0)
        sleepNoTime();
    else
        restForInput(static_cast<int>(longest));
}

// A sleep of no time still ends the browser's task: the page's own work
// comes before the game's next step.
void letThePageBreathe() { sleepNoTime(); }

void letThePageBreatheWhenBusy() {
    if (emscripten_get_now() - lastTurnAt >= busiestStretch) sleepNoTime();
}
