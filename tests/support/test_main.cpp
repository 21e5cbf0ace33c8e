// Every test runs the real SDL libraries headless.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/console.h"
#include "support/handed_presses.h"

namespace {

// SDL turns SIGTERM into a quit request, which a screen waiting for its
// button drops: a test program stopped from outside (ctest, a CI job, a
// person) ends at once instead, saying why. SDL leaves a handler that is
// already set alone, and the game programs the tests start get the default
// back when they are executed.
void endOnTerminate(int) {
    static const char said[] = "test program stopped by SIGTERM\n";
    const ssize_t written = write(STDERR_FILENO, said, sizeof said - 1);
    static_cast<void>(written);
    _exit(128 + SIGTERM);
}

// Presses a test left unhanded never reach the next test.
class ForgetHandedPresses : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { testing_support::stopHandingPresses(); }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No test reads the settings of whoever runs it.
    setenv("XDG_CONFIG_HOME", "/nonexistent/holdtheline-tests", 1);
    struct sigaction terminate {};
    terminate.sa_handler = endOnTerminate;
    sigemptyset(&terminate.sa_mask);
    sigaction(SIGTERM, &terminate, nullptr);
    testing_support::prepareConsole();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetHandedPresses);
    return RUN_ALL_TESTS();
}
