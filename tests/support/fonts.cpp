#include "support/fonts.h"

#include <algorithm>
#include <fstream>

#include "support/files.h"

namespace testing_support {

namespace {

uint32_t readBig32(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes.at(at)) << 24 | static_cast<uint32_t>(bytes.at(at + 1)) << 16 |
           static_cast<uint32_t>(bytes.at(at + 2)) << 8 | bytes.at(at + 3);
}

// The offset of a table, from the directory after the 12-byte header: 16
// bytes per table, the tag first and the offset at byte 8. 0 when absent.
size_t tableOffset(const std::vector<uint8_t>& font, const char tag[4]) {
    const size_t tables = static_cast<size_t>(font.at(4)) << 8 | font.at(5);
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = 12 + 16 * i;
        if (std::equal(tag, tag + 4, font.begin() + static_cast<long>(entry))) return readBig32(font, entry + 8);
    }
    return 0;
}

// Where the head table keeps its units per em, a big-endian 16-bit number.
constexpr size_t unitsPerEmOffset = 18;
constexpr uint16_t smallestUnitsPerEm = 16;

}  // namespace

std::vector<uint8_t> fontWithHugeGlyphs() {
    std::vector<uint8_t> font = readFile(sourcePath("data/comic.ttf"));
    if (font.size() < 12) return {};
    const size_t head = tableOffset(font, "head");
    if (head == 0 || head + unitsPerEmOffset + 2 > font.size()) return {};
    font[head + unitsPerEmOffset] = smallestUnitsPerEm >> 8;
    font[head + unitsPerEmOffset + 1] = smallestUnitsPerEm & 0xFF;
    return font;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace testing_support
