#include "support/files.h"

#include <fstream>
#include <iterator>

namespace testing_support {

std::string sourcePath(const std::string& relative) { return std::string(HTL_SOURCE_DIR) + "/" + relative; }

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

uint16_t readLittle16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

uint32_t readLittle32(const std::vector<uint8_t>& bytes, size_t at) {
    return readLittle16(bytes, at) | static_cast<uint32_t>(readLittle16(bytes, at + 2)) << 16;
}

uint64_t readLittle64(const std::vector<uint8_t>& bytes, size_t at) {
    return readLittle32(bytes, at) | static_cast<uint64_t>(readLittle32(bytes, at + 4)) << 32;
}

}  // namespace testing_support
