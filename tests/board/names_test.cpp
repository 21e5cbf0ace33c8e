// What a name on the board may be: 1 to 16 characters of UTF-8, no
// control characters, no space at either end; names that would be markup
// somewhere else are names like any other.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "board/names.h"

namespace {

struct NameCase {
    const char* what;
    std::string name;
    bool taken;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

std::string repeated(const char* character, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += character;
    return text;
}

class Names : public ::testing::TestWithParam<NameCase> {};

TEST_P(Names, AreTakenOrRefusedWithAReason) {
    const std::string problem = board::nameProblem(GetParam().name);
    if (GetParam().taken)
        EXPECT_EQ(problem, "");
    else
        EXPECT_NE(problem, "");
}

const NameCase nameCases[] = {
    {"Plain", "Ana", true},
    {"SixteenLetters", "abcdefghijklmnop", true},
    {"SeventeenLetters", "abcdefghijklmnopq", false},
    {"Empty", "", false},
    {"ASpaceInside", "Ana Lu", true},
    {"LeadingSpace", " Ana", false},
    {"TrailingSpace", "Ana ", false},
    {"NoBreakSpaceAtTheEnd", "Ana\xc2\xa0", false},
    {"Tab", "A\tna", false},
    {"NewLine", "Ana\n", false},
    {"Nul", std::string("A\0na", 4), false},
    {"Delete", "Ana\x7f", false},
    {"C1Control", "Ana\xc2\x85", false},
    {"Markup", "<b>&amp;\"'</b>", true},
    {"Emoji", "\xf0\x9f\x98\x80 win", true},
    {"SixteenEmoji", repeated("\xf0\x9f\x8e\xaf", 16), true},
    {"SeventeenEmoji", repeated("\xf0\x9f\x8e\xaf", 17), false},
    {"RightToLeft", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", true},
    {"NotUtf8", "Ana\xff", false},
    {"CutShortUtf8", "Ana\xe2\x82", false},
    {"Overlong", "\xc0\xaf", false},
    {"Surrogate", "\xed\xa0\x80", false},
    {"PastTheLastCodePoint", "\xf4\x90\x80\x80", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, Names, ::testing::ValuesIn(nameCases),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });

}  // namespace
