// A headless game as start-up leaves it: screen, mixer, fonts, resident
// pictures and sounds, in a scratch working directory of its own so that the
// best-score file never lands in the source tree.
#pragma once

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_fixture.h"

namespace testing_support {

class GameTest : public ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The scratch working directory, and a path inside it.
    std::string workPath(const std::string& name) const { return workDir + "/" + name; }

    // The bytes of the best-score file, and storing four bytes in it. The
    // fixture keeps the file in the scratch directory (XDG_DATA_HOME).
    std::vector<unsigned char> storedBest() const;
    void storeBest(const char (&bytes)[5]) const;

    // Checks that `text`, rendered with `font`, stands in black with its
    // top-left corner at (x, y) on the screen.
    void expectTextAt(TTF_Font* font, int x, int y, const char* text);

    std::string workDir;
    std::string previousDir;
};

}  // namespace testing_support
