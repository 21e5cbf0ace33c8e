// The console's own places. A test build (HTL_TEST_PATHS) lets the tests
// name other files through the environment; the game built for the console
// never reads the environment.
#pragma once

// `path`, or in a test build the file `testVariable` names when it is set.
const char* consolePlace(const char* path, const char* testVariable);
