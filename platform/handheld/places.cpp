#include "platform/handheld/places.h"

#include <cstdlib>

const char* consolePlace(const char* path, [[maybe_unused]] const char* testVariable) {
#ifdef HTL_TEST_PATHS
    if (const char* named = std::getenv(testVariable)) return named;
#endif
    return path;
}
