// A test with a gamepad plugged in at start-up: the virtual pad is attached
// before SDL starts, in the game-controller layout the desktop asks for, and
// opened as joystick 0 as start-up opens it. Each test gets a pad of its own
// and puts it away, so nothing it held reaches the next test.
#pragma once

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/system.h"
#include "support/moment_script.h"
#include "support/virtual_pad.h"

namespace testing_support {

template <typename Base>
class WithGamepad : public Base {
protected:
    // The make of pad plugged in; a parameterised test chooses its own.
    virtual PadModel padModel() const { return xbox360Pad; }

    void SetUp() override {
        initPlatform();
        const bool plugged = plugInPad(padModel());
        Base::SetUp();
        ASSERT_TRUE(plugged);
        ASSERT_FALSE(this->HasFatalFailure());
        joystick = SDL_JoystickOpen(0);
        ASSERT_NE(joystick, nullptr) << "the pad is joystick 0: " << SDL_GetError();
    }

    void TearDown() override {
        stopMomentScript();
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        putAwayPad();
        resetButtons();
        Base::TearDown();
    }
};

}  // namespace testing_support
