/*
 * Turns one line of the settings file into a section, a setting, nothing or a problem, with no
 * memory of the lines before. Length and characters are checked on the raw line first, so the
 * parsing after that can count on text without NULs. The mark and outer blanks then go, and the
 * first character left picks the branch.
 */
#include "platform/desktop/settingsLine.h"

#include <cstring>

namespace {

// Longer lines were never read whole by earlier versions of the game, so no
// setting can be one.
constexpr size_t longestLine = 198;

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool isText(const std::string& line) {
    // Unsigned, so the bytes of UTF-8 letters count as 0x80 and up and pass; a signed char would
    // make them negative and refuse them.
    for (unsigned char c : line)
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f) return false;
    return true;
}

std::string trimmed(const std::string& text) {
    size_t first = 0, end = text.size();
    while (first < end && isBlank(static_cast<unsigned char>(text[first]))) ++first;
    while (end > first && isBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(first, end - first);
}

// Where the first of `stops` is in `text` from `from` on, or where a comment
// begins (a ; after a blank), or the end.
size_t stopOrComment(const std::string& text, size_t from, const char* stops) {
    bool afterBlank = false;
    for (size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        // strchr also finds a string's closing NUL, so a NUL in the text would count as a stop;
        // isText has refused such lines already.
        if (std::strchr(stops, c) || (afterBlank && c == ';')) return at;
        afterBlank = isBlank(static_cast<unsigned char>(c));
    }
    return text.size();
}

SettingsLine section(const std::string& text) {
    const size_t end = stopOrComment(text, 1, "]");
    // What follows the ] is ignored, but " ;" before it starts a comment and leaves the section
    // unclosed.
    if (end == text.size() || text[end] != ']') return {SettingsLine::Kind::bad, "", "", "a section has no closing ]"};
    return {SettingsLine::Kind::section, text.substr(1, end - 1), "", ""};
}

SettingsLine setting(const std::string& text) {
    // The first = or : separates, so "a:b=c" is the setting a with the value "b=c".
    const size_t separator = stopOrComment(text, 0, "=:");
    if (separator == text.size() || text[separator] == ';')
        return {SettingsLine::Kind::bad, "", "", "not a setting (a line is \"name = value\" under a [section])"};
    // No stops, so only a comment ends the value: "volume = 5 ; loud" gives "5". The search starts
    // afresh after the separator, so "name =;x" keeps ";x" while "name = ;x" is empty.
    const size_t valueEnd = stopOrComment(text, separator + 1, "");
    return {SettingsLine::Kind::setting, trimmed(text.substr(0, separator)),
            trimmed(text.substr(separator + 1, valueEnd - separator - 1)), ""};
}

}  // namespace

SettingsLine readSettingsLine(const std::string& line, bool first) {
    if (line.size() > longestLine) return {SettingsLine::Kind::bad, "", "", "the line is too long"};
    if (!isText(line)) return {SettingsLine::Kind::bad, "", "", "the line is not text"};
    const bool marked = first && line.compare(0, 3, "\xef\xbb\xbf") == 0;
    const std::string text = trimmed(marked ? line.substr(3) : line);
    if (text.empty() || text[0] == ';' || text[0] == '#') return {SettingsLine::Kind::nothing, "", "", ""};
    if (text[0] == '[') return section(text);
    return setting(text);
}
