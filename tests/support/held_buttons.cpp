#include "support/held_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input.h"

namespace testing_support {

std::vector<SDL_Event> gameEvents() {
    std::vector<SDL_Event> events;
    SDL_Event event;
    while (pollEvent(&event)) events.push_back(event);
    return events;
}

void replay(const std::vector<SDL_Event>& events, HeldButtons& held) {
    for (const SDL_Event& event : events) {
        ASSERT_TRUE(event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) << "event type " << int(event.type);
        ASSERT_EQ(event.jbutton.which, 0);
        ASSERT_LT(event.jbutton.button, buttonLimit);
        const bool down = event.type == SDL_JOYBUTTONDOWN;
        ASSERT_NE(held[event.jbutton.button], down)
            << "button " << int(event.jbutton.button) << (down ? " pressed twice" : " released unpressed");
        held[event.jbutton.button] = down;
    }
}

void expectHeldExactly(const HeldButtons& fromEvents, const std::vector<int>& buttons) {
    updateButtons();
    for (int b = 0; b < buttonLimit; ++b) {
        const bool wanted = std::find(buttons.begin(), buttons.end(), b) != buttons.end();
        EXPECT_EQ(fromEvents[b], wanted) << "button " << b << " by its events";
        EXPECT_EQ(buttonHeld(b), wanted ? 1 : 0) << "button " << b << " polled";
    }
}

void expectOnlyHeld(const HeldButtons& fromEvents, int button) {
    expectHeldExactly(fromEvents, button == noButton ? std::vector<int>{} : std::vector<int>{button});
}

}  // namespace testing_support
