// Finding and reading the repository's files from the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A path inside the source tree, e.g. sourcePath("assets/images/tileSheet.png").
std::string sourcePath(const std::string& relative);

// The whole file; empty if it cannot be read.
std::vector<uint8_t> readFile(const std::string& path);

uint16_t readLittle16(const std::vector<uint8_t>& bytes, size_t at);
uint32_t readLittle32(const std::vector<uint8_t>& bytes, size_t at);
uint64_t readLittle64(const std::vector<uint8_t>& bytes, size_t at);

// Everything `run` writes to the standard error stream, which it keeps from
// the terminal.
std::string stderrOf(const std::function<void()>& run);

}  // namespace testing_support
