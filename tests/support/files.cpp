/*
 * Loads files as raw bytes, decodes little-endian numbers from them, and captures standard error
 * around a callback by swapping its file descriptor.
 */
#include "support/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace testing_support {

std::string sourcePath(const std::string& relative) { return std::string(HTL_SOURCE_DIR) + "/" + relative; }

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The low byte comes first: 34 12 reads as 0x1234. The wider readers are built on this one, so a
// read past the end throws std::out_of_range from at().
uint16_t readLittle16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

uint32_t readLittle32(const std::vector<uint8_t>& bytes, size_t at) {
    return readLittle16(bytes, at) | static_cast<uint32_t>(readLittle16(bytes, at + 2)) << 16;
}

uint64_t readLittle64(const std::vector<uint8_t>& bytes, size_t at) {
    return readLittle32(bytes, at) | static_cast<uint64_t>(readLittle32(bytes, at + 4)) << 32;
}

std::string stderrOf(const std::function<void()>& run) {
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    if (!capture || saved < 0) {
        run();
        return "(the standard error stream could not be captured)";
    }
    // Descriptor 2 itself is replaced, so text from C libraries is caught as well as std::cerr.
    dup2(fileno(capture), STDERR_FILENO);
    run();
    // Text still buffered must go out before the descriptor is put back, or it would miss the
    // capture.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}

}  // namespace testing_support
