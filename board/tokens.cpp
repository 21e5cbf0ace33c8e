#include "board/tokens.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace board {

std::string newToken() {
    unsigned char bits[16];
    if (RAND_bytes(bits, sizeof bits) != 1) throw std::runtime_error("no random bits for a start token");
    static constexpr char hex[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bits) token += {hex[b >> 4], hex[b & 15]};
    return token;
}

}  // namespace board
