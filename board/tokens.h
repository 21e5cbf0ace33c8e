// Start tokens: unguessable, so that only the board's own can mark a game live.
#pragma once

#include <string>

namespace board {

// 128 random bits from the system's generator, as 32 hexadecimal digits.
std::string newToken();

}  // namespace board
