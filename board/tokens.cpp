#include "board/tokens.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "board/digest.h"

namespace board {

std::string newToken() {
    unsigned char bits[16];
    if (RAND_bytes(bits, sizeof bits) != 1) throw std::runtime_error("no random bits for a start token");
    return hexOf(bits, sizeof bits);
}

}  // namespace board
