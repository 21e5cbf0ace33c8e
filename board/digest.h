// Bytes in hexadecimal, and SHA-256 digests of them: how the board tells
// one recording from another and names a page file's version.
#pragma once

#include <string>

namespace board {

std::string hexOf(const unsigned char* bytes, size_t size);

// The SHA-256 digest of `bytes`, in 64 hexadecimal digits.
std::string sha256Hex(const std::string& bytes);

}  // namespace board
