#include "support/events.h"

namespace testing_support {

void pushButton(Uint8 type, int button) {
    SDL_Event event{};
    event.type = type;
    event.jbutton.type = type;
    event.jbutton.which = 0;
    event.jbutton.button = static_cast<Uint8>(button);
    // The state is derived from the type so that the two agree: SDL_JOYBUTTONDOWN gives
    // SDL_PRESSED, another type SDL_RELEASED.
    event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

void pushKey(Uint8 type, SDLKey key) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void pushAxis(int axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.type = SDL_JOYAXISMOTION;
    event.jaxis.which = 0;
    event.jaxis.axis = static_cast<Uint8>(axis);
    event.jaxis.value = value;
    SDL_PushEvent(&event);
}

void pushPointerMove(int x, int y) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<Uint16>(x);
    move.motion.y = static_cast<Uint16>(y);
    SDL_PushEvent(&move);
}

void pushClick(Uint8 type, int x, int y) {
    SDL_Event click{};
    click.type = type;
    click.button.type = type;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    click.button.x = static_cast<Uint16>(x);
    click.button.y = static_cast<Uint16>(y);
    SDL_PushEvent(&click);
}

void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void drainEvents() {
    SDL_Event event;
    // SDL_PollEvent also pumps the devices, so input still waiting there is thrown away too.
    while (SDL_PollEvent(&event)) {
    }
}

}  // namespace testing_support
