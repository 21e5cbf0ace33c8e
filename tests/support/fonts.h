// Damaged copies of the game's font, made from the committed one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// comic.ttf with its units per em set to the smallest a font may declare:
// every glyph comes out dozens of times its size, as in a damaged file.
std::vector<uint8_t> fontWithHugeGlyphs();

// Writes the bytes to a file; false if it cannot.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace testing_support
