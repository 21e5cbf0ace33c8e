// The desktop input layer: any stream of keyboard, mouse, stick, quit and
// other events pushed into SDL's queue and taken through pollEvent gives one
// button down per press and one up per release, held states that agree with
// them, keys and clicks that are the game's never leaking out, and pen
// samples that are pen samples.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "platform/sdl/keymap.h"
#include "platform/system.h"

namespace {

// SDL's queue holds more than this; the input is pushed in batches.
constexpr int batchSize = 64;
constexpr size_t recordSize = 6;
// SDLKey's values lie below SDLK_LAST (323); the type holds every value
// that fits its bits, up to 511. Anything above would be the harness's fault.
constexpr uint16_t keyValueLimit = 512;

std::array<bool, buttonLimit> held{};

bool isGameKey(int sym) {
    if (sym == SDLK_F11) return true;
    for (const auto& entry : keyButtons)
        if (entry.first != SDLK_UNKNOWN && entry.first == sym) return true;
    return false;
}

void checkDelivered(const SDL_Event& event) {
    switch (event.type) {
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            // No joystick events are pushed, so each one is a translation.
            const int button = event.jbutton.button;
            const bool down = event.type == SDL_JOYBUTTONDOWN;
            fuzzing::check(button < buttonLimit, "a console button number");
            fuzzing::check(held[button] != down, "downs and ups alternate");
            held[button] = down;
            fuzzing::check(buttonHeld(button) == (down ? 1 : 0), "the held state agrees");
            break;
        }
        case SDL_KEYDOWN:
            fuzzing::check(!isGameKey(event.key.keysym.sym), "a game key is taken");
            break;
        case SDL_KEYUP:
            fuzzing::check(event.key.keysym.sym == SDLK_F11 || !isGameKey(event.key.keysym.sym),
                           "a game key is taken");
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            fuzzing::check(false, "the mouse is the crosshair's and the fire button's");
            break;
        default:
            break;
    }
}

void drain() {
    SDL_Event event;
    while (pollEvent(&event)) checkDelivered(event);
}

uint16_t field(const uint8_t* record, int at) { return static_cast<uint16_t>(record[at] | record[at + 1] << 8); }

SDL_Event eventFrom(const uint8_t* record) {
    SDL_Event event{};
    switch (record[0] % 7) {
        case 0:
        case 1: {
            event.type = record[0] % 7 == 0 ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.state = event.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            // Half of the keys are the game's, the others any value the key
            // type can hold, past SDLK_LAST included.
            const uint16_t value = field(record, 1);
            event.key.keysym.sym = record[3] & 1 ? defaultKeyButtons[value % defaultKeyButtons.size()].first
                                                 : static_cast<SDLKey>(value % keyValueLimit);
            break;
        }
        case 2:
        case 3:
            event.type = record[0] % 7 == 2 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = static_cast<Uint8>(record[1] % 6);
            event.button.state = event.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = field(record, 2);
            event.button.y = field(record, 4);
            break;
        case 4:
            event.type = SDL_JOYAXISMOTION;
            event.jaxis.axis = static_cast<Uint8>(record[1] % 4);
            event.jaxis.value = static_cast<Sint16>(field(record, 2));
            break;
        case 5:
            event.type = SDL_QUIT;
            break;
        default:
            event.type = record[1] & 1 ? SDL_ACTIVEEVENT : SDL_USEREVENT;
            break;
    }
    return event;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("HTL_TOUCH_DEVICE");
    initPlatform();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) std::abort();
    if (!SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE)) std::abort();
    setQuitHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    resetButtons();
    held.fill(false);
    SDL_Event stale;
    while (SDL_PollEvent(&stale)) {
    }
    int batch = 0;
    for (size_t at = 0; at + recordSize <= size; at += recordSize) {
        SDL_Event event = eventFrom(data + at);
        if (SDL_PushEvent(&event) != 0) fuzzing::check(false, "SDL's queue takes a batch");
        if (++batch == batchSize) {
            drain();
            batch = 0;
        }
    }
    drain();
    for (int button = 0; button < buttonLimit; ++button)
        fuzzing::check(buttonHeld(button) == (held[button] ? 1 : 0), "held states agree at the end");
    // A mouse move is handed to the crosshair once.
    int x = 0, y = 0;
    takePointerMove(&x, &y);
    fuzzing::check(!takePointerMove(&x, &y), "a move is taken once");
    return 0;
}
