#include "board/names.h"

#include <cstdint>

namespace board {

namespace {

// The next character of well-formed UTF-8 at `at`, moving past it; -1 for
// bytes that are not one (a stray continuation, an overlong form, a
// surrogate, past U+10FFFF, cut short).
int32_t nextCharacter(const std::string& text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) return -1;
    int32_t c = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<size_t>(i));
        if ((next & 0xc0) != 0x80) return -1;
        c = c << 6 | (next & 0x3f);
    }
    constexpr int32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return -1;
    at += static_cast<size_t>(length);
    return c;
}

bool isControl(int32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029; }

bool isSpace(int32_t c) { return c == ' ' || c == 0xa0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200b) || c == 0xfeff; }

}  // namespace

std::string nameProblem(const std::string& name) {
    if (name.empty()) return "the name is empty";
    int count = 0;
    int32_t first = 0, last = 0;
    for (size_t at = 0; at < name.size();) {
        const int32_t c = nextCharacter(name, at);
        if (c < 0) return "the name is not UTF-8";
        if (isControl(c)) return "the name holds a control character";
        if (++count > longestName) return "the name is longer than 16 characters";
        if (count == 1) first = c;
        last = c;
    }
    if (isSpace(first) || isSpace(last)) return "the name starts or ends with a space";
    return "";
}

}  // namespace board
