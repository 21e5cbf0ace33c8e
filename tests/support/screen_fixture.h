// A real 320 x 240 x 16 screen on SDL's dummy video driver, as the game opens it.
#pragma once

#include <gtest/gtest.h>

#include "graphics/images.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/events.h"
#include "battle/state.h"

namespace testing_support {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        screen = SDL_SetVideoMode(screenWidth, screenHeight, screenDepth, SDL_HWSURFACE | SDL_DOUBLEBUF);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
        // As start-up does: the console's buttons on the handheld, a gamepad
        // or nothing on a desktop.
        joystick = SDL_JoystickOpen(0);
        battle.scrollX = 0;
        battle.scrollY = 0;
        // No key or click from an earlier test is still held or queued, and
        // quit events reach the code under test.
        resetButtons();
        setQuitHandler(nullptr);
        setRedrawHandler(nullptr);
        drainEvents();
    }
    void TearDown() override {
        screen = nullptr;
        if (joystick) SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_Quit();
    }
};

}  // namespace testing_support
