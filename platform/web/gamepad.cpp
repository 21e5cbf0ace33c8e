// A gamepad in the browser: the Gamepad API's standard layout numbers the
// controls otherwise than the desktop's game-controller layout does.
#include "platform/sdl/keymap.h"
#include "platform/web/browser.h"

namespace {

// A 0, B 1, X 2, Y 3, shoulders 4 and 5, triggers 6 and 7, Back 8, Start 9,
// stick clicks 10 and 11, d-pad 12 to 15; the left stick is axes 0 and 1,
// as on the desktop.
constexpr PadButtonTable browserPadButtons{{
    {0, buttonX},           // south face button
    {1, buttonB},           // east face button
    {9, buttonStart},
    {4, buttonVolumeDown},  // left shoulder
    {5, buttonVolumeUp},    // right shoulder
    {12, buttonUp},
    {13, buttonDown},
    {14, buttonLeft},
    {15, buttonRight},
}};

}  // namespace

void useBrowserPadLayout() { padButtons = browserPadButtons; }
