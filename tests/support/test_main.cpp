// Every test runs the real SDL libraries headless.
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/console.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No test reads the settings of whoever runs it.
    setenv("XDG_CONFIG_HOME", "/nonexistent/holdtheline-tests", 1);
    // A test whose screen waits for a press that a busy machine delivered
    // too early would wait for ever, and SDL turns ctest's SIGTERM into an
    // ignored quit event: the alarm ends such a run with a failure instead.
    alarm(600);
    testing_support::prepareConsole();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
