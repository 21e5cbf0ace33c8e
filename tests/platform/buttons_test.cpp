// The desktop's keyboard seen by the game as the console's buttons.
#include <gtest/gtest.h>

#include <vector>

#include "platform/buttons.h"
#include "platform/input.h"
#include "platform/sdl/keymap.h"
#include "support/events.h"
#include "support/screen_fixture.h"

namespace {

using testing_support::pushKey;

// Feeds keyboard events into SDL's queue and checks what pollEvent() hands to the game and what
// buttonHeld() then reports. A mapped key comes out as a joystick button event, while keys without
// a button and other events come out as they went in. The translation happens as the queue is
// emptied, so a test calls gameEvents() before it asks for the held state, even where it ignores
// the returned list.
class DesktopButtons : public testing_support::ScreenTest {
protected:
    // Every event the game would see, in order.
    std::vector<SDL_Event> gameEvents() {
        std::vector<SDL_Event> events;
        SDL_Event event;
        while (pollEvent(&event)) events.push_back(event);
        return events;
    }

    void expectButtonEvent(const SDL_Event& event, Uint8 type, int button) {
        EXPECT_EQ(event.type, type);
        // A translated key has to look like a button of the first joystick, the same source the
        // console's own buttons have.
        EXPECT_EQ(event.jbutton.which, 0);
        EXPECT_EQ(event.jbutton.button, button);
    }
};

TEST_F(DesktopButtons, EveryMappedKeyPressesAndReleasesItsButton) {
    const struct { SDLKey key; int button; } cases[] = {
        {SDLK_UP, 0}, {SDLK_KP8, 0}, {SDLK_LEFT, 2}, {SDLK_KP4, 2}, {SDLK_RIGHT, 6}, {SDLK_KP6, 6},
        {SDLK_DOWN, 4}, {SDLK_KP2, 4}, {SDLK_KP7, 1}, {SDLK_KP9, 7}, {SDLK_KP1, 3}, {SDLK_KP3, 5},
        {SDLK_RETURN, 8}, {SDLK_KP_ENTER, 8}, {SDLK_SPACE, 15}, {SDLK_x, 15}, {SDLK_LCTRL, 15},
        {SDLK_b, 13}, {SDLK_LALT, 13}, {SDLK_PLUS, 16}, {SDLK_EQUALS, 16}, {SDLK_KP_PLUS, 16},
        {SDLK_MINUS, 17}, {SDLK_KP_MINUS, 17}, {SDLK_p, buttonPause}, {SDLK_ESCAPE, buttonPause},
        {SDLK_PAUSE, buttonPause},
    };
    ASSERT_EQ(std::size(cases), defaultKeyButtons.size()) << "every key of the map is tested";
    for (const auto& c : cases) {
        pushKey(SDL_KEYDOWN, c.key);
        auto events = gameEvents();
        ASSERT_EQ(events.size(), 1u) << SDL_GetKeyName(c.key);
        expectButtonEvent(events[0], SDL_JOYBUTTONDOWN, c.button);
        updateButtons();
        EXPECT_EQ(buttonHeld(c.button), 1) << SDL_GetKeyName(c.key);

        pushKey(SDL_KEYUP, c.key);
        events = gameEvents();
        ASSERT_EQ(events.size(), 1u) << SDL_GetKeyName(c.key);
        expectButtonEvent(events[0], SDL_JOYBUTTONUP, c.button);
        updateButtons();
        EXPECT_EQ(buttonHeld(c.button), 0) << SDL_GetKeyName(c.key);
    }
}

TEST_F(DesktopButtons, HeldKeyGivesOnePressWithoutRepeat) {
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    const auto events = gameEvents();
    ASSERT_EQ(events.size(), 1u);
    expectButtonEvent(events[0], SDL_JOYBUTTONDOWN, buttonX);
    EXPECT_EQ(buttonHeld(buttonX), 1);
}

// Two keys on one button: the button goes down with the first and up only
// when the last is let go, so the game never sees a second press.
TEST_F(DesktopButtons, TwoKeysOnOneButtonMakeOnePress) {
    pushKey(SDL_KEYDOWN, SDLK_UP);
    pushKey(SDL_KEYDOWN, SDLK_KP8);
    pushKey(SDL_KEYUP, SDLK_UP);
    auto events = gameEvents();
    ASSERT_EQ(events.size(), 1u);
    expectButtonEvent(events[0], SDL_JOYBUTTONDOWN, buttonUp);
    EXPECT_EQ(buttonHeld(buttonUp), 1);
    pushKey(SDL_KEYUP, SDLK_KP8);
    events = gameEvents();
    ASSERT_EQ(events.size(), 1u);
    expectButtonEvent(events[0], SDL_JOYBUTTONUP, buttonUp);
    EXPECT_EQ(buttonHeld(buttonUp), 0);
}

TEST_F(DesktopButtons, HeldButtonsAddUp) {
    pushKey(SDL_KEYDOWN, SDLK_RIGHT);
    pushKey(SDL_KEYDOWN, SDLK_KP3);
    gameEvents();
    for (int button = 0; button < buttonLimit; ++button)
        EXPECT_EQ(buttonHeld(button), button == buttonRight || button == buttonDownRight ? 1 : 0) << button;
}

TEST_F(DesktopButtons, ReleaseWithoutPressIsDropped) {
    pushKey(SDL_KEYUP, SDLK_x);
    EXPECT_TRUE(gameEvents().empty());
    EXPECT_EQ(buttonHeld(buttonX), 0);
}

TEST_F(DesktopButtons, OtherEventsPassThroughUnchanged) {
    testing_support::pressButton(buttonStart);  // a console button already numbered
    pushKey(SDL_KEYDOWN, SDLK_a);               // a key the game does not use
    testing_support::pushQuit();                // no quit handler: the game sees it
    const auto events = gameEvents();
    // All three arrive, in the order they were pushed, with the translated and untranslated kinds
    // mixed in one queue.
    ASSERT_EQ(events.size(), 3u);
    expectButtonEvent(events[0], SDL_JOYBUTTONDOWN, buttonStart);
    EXPECT_EQ(events[1].type, SDL_KEYDOWN);
    EXPECT_EQ(events[1].key.keysym.sym, SDLK_a);
    EXPECT_EQ(events[2].type, SDL_QUIT);
}

TEST_F(DesktopButtons, FullScreenKeyIsNotAButton) {
    pushKey(SDL_KEYDOWN, SDLK_F11);
    pushKey(SDL_KEYUP, SDLK_F11);
    // The press of F11 is used up before the game sees it, so one event is left of the two.
    const auto events = gameEvents();
    ASSERT_EQ(events.size(), 1u) << "the release passes through as a plain key";
    EXPECT_EQ(events[0].type, SDL_KEYUP);
}

TEST_F(DesktopButtons, OutOfRangeButtonsReadReleased) {
    EXPECT_EQ(buttonHeld(-1), 0);
    EXPECT_EQ(buttonHeld(buttonLimit), 0);
    EXPECT_EQ(buttonHeld(255), 0);
}

}  // namespace
