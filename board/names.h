// What a player's name on the board may be.
#pragma once

#include <string>

namespace board {

constexpr int longestName = 16;

// Empty when `name` may stand on the board: 1 to 16 characters of UTF-8,
// none of them a control character, no space at either end. Otherwise why not.
std::string nameProblem(const std::string& name);

}  // namespace board
