// The font file: SDL_ttf opens it at the game's two sizes and it has a glyph
// for every character of every text the game writes.
#include <SDL.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "shell/texts.h"
#include "support/files.h"

namespace {

std::vector<std::string> everyGameText() {
    std::vector<std::string> texts = {shell::pressXText, shell::pressStartText, shell::bestScoreLabel,
                                      shell::deathsLabel, shell::totalMassacreLabel, shell::timeLabel,
                                      shell::scoreLabel,
                                      // the figures the HUD and the results show, the countdown below zero included
                                      "0123456789", "-1"};
    for (const shell::Briefing& briefing : shell::briefings) {
        texts.push_back(briefing.title);
        for (int i = 0; i < briefing.lineCount; ++i) texts.push_back(briefing.lines[i]);
    }
    return texts;
}

class FontFile : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        const std::string path = testing_support::sourcePath(std::string("data/") + assets::fontFile);
        font = TTF_OpenFont(path.c_str(), GetParam());
        ASSERT_NE(font, nullptr) << path << ": " << TTF_GetError();
    }
    void TearDown() override {
        if (font) TTF_CloseFont(font);
        TTF_Quit();
    }
    TTF_Font* font = nullptr;
};

TEST_P(FontFile, ProvidesAGlyphForEveryCharacterOfTheGame) {
    for (const std::string& text : everyGameText())
        for (char c : text)
            EXPECT_NE(TTF_GlyphIsProvided(font, static_cast<Uint16>(static_cast<unsigned char>(c))), 0)
                << "'" << c << "' in \"" << text << "\"";
}

// Solid rendering is what the game uses: an 8-bit surface whose index 0 is
// the transparent background; a text must leave ink on it.
TEST_P(FontFile, RendersEveryGameTextSolid) {
    const SDL_Color black = {0, 0, 0, 0};
    for (const std::string& text : everyGameText()) {
        SDL_Surface* rendered = TTF_RenderUTF8_Solid(font, text.c_str(), black);
        ASSERT_NE(rendered, nullptr) << text;
        EXPECT_EQ(rendered->h, TTF_FontHeight(font)) << text;
        int ink = 0;
        for (int y = 0; y < rendered->h; ++y)
            for (int x = 0; x < rendered->w; ++x)
                if (static_cast<const Uint8*>(rendered->pixels)[y * rendered->pitch + x] != 0) ++ink;
        EXPECT_GT(ink, static_cast<int>(text.size())) << text;
        SDL_FreeSurface(rendered);
    }
}

TEST_P(FontFile, LineIsAtLeastThePointSizeHigh) {
    EXPECT_GE(TTF_FontHeight(font), GetParam());
}

INSTANTIATE_TEST_SUITE_P(GameSizes, FontFile, ::testing::Values(assets::smallFontSize, assets::largeFontSize));

}  // namespace
