// What must hold of the game's state between any two passes of the mission
// loop, however it is played.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// The first rule the state breaks, or "" when it is valid. `storedBest` is
// the best-score file's value, or -1 when there is no file.
std::string firstBrokenRule(int32_t storedBest);

// The best-score file's value in the working folder; -1 when there is none,
// -2 when it is not four bytes long.
int32_t readStoredBest();

}  // namespace testing_support
