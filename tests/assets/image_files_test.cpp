// The committed pictures against the catalogue, decoded and converted by the
// real SDL libraries the way the game does it: into the 16-bit screen format.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "support/files.h"
#include "support/pictures.h"

namespace assets {
// Names the catalogue entry in test output instead of dumping its bytes.
void PrintTo(const ImageEntry& entry, std::ostream* out) { *out << entry.name; }
}  // namespace assets

namespace {

using assets::ImageEntry;

bool hasColour(SDL_Surface* s, int x, int y, int red, int green, int blue) {
    Uint8 r, g, b;
    SDL_GetRGB(testing_support::pixelAt(s, x, y), s->format, &r, &g, &b);
    return r == red && g == green && b == blue;
}

class ImageFile : public ::testing::TestWithParam<ImageEntry> {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        const std::string path = testing_support::sourcePath("assets/images/" + std::string(GetParam().name) + ".png");
        decoded = IMG_Load(path.c_str());
        ASSERT_NE(decoded, nullptr) << path << ": " << IMG_GetError();
        converted = SDL_DisplayFormat(decoded);
        ASSERT_NE(converted, nullptr);
        ASSERT_EQ(converted->format->BitsPerPixel, 16);
    }
    void TearDown() override {
        SDL_FreeSurface(converted);
        SDL_FreeSurface(decoded);
    }

    // True where the decoded picture holds exactly the key colour.
    bool isKeyColour(int x, int y) const {
        return hasColour(decoded, x, y, GetParam().keyRed, GetParam().keyGreen, GetParam().keyBlue);
    }

    // True where the game will not draw: the converted pixel equals the key.
    bool convertsToKey(int x, int y) const {
        const ImageEntry& e = GetParam();
        return testing_support::pixelAt(converted, x, y) == SDL_MapRGB(converted->format, e.keyRed, e.keyGreen, e.keyBlue);
    }

    static SDL_Surface* screen;
    SDL_Surface* decoded = nullptr;
    SDL_Surface* converted = nullptr;
};

SDL_Surface* ImageFile::screen = nullptr;

TEST_P(ImageFile, HasTheCataloguedSize) {
    EXPECT_EQ(decoded->w, GetParam().width);
    EXPECT_EQ(decoded->h, GetParam().height);
}

TEST_P(ImageFile, GridDividesTheImageExactly) {
    EXPECT_EQ(decoded->w % GetParam().columns, 0);
    EXPECT_EQ(decoded->h % GetParam().rows, 0);
}

// The key is matched after conversion to RGB565, so a visible colour that
// truncates to the key's bits would vanish in the game.
class KeyedImageFile : public ImageFile {};

TEST_P(KeyedImageFile, OnlyTheKeyColourTurnsTransparent) {
    int collisions = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < decoded->h; ++y)
        for (int x = 0; x < decoded->w; ++x)
            if (isKeyColour(x, y) != convertsToKey(x, y)) {
                if (collisions++ == 0) firstX = x, firstY = y;
            }
    EXPECT_EQ(collisions, 0) << "first at (" << firstX << ", " << firstY << ")";
}

// Every frame of a keyed sprite sheet has a transparent background and
// something to show on it.
class SpriteFile : public ImageFile {};

TEST_P(SpriteFile, EveryFrameHasBackgroundAndFigure) {
    const ImageEntry& e = GetParam();
    const int frameWidth = e.width / e.columns, frameHeight = e.height / e.rows;
    for (int frame = 0; frame < e.rows * e.columns; ++frame) {
        const int left = frame % e.columns * frameWidth, top = frame / e.columns * frameHeight;
        int keyPixels = 0, visiblePixels = 0;
        for (int y = top; y < top + frameHeight; ++y)
            for (int x = left; x < left + frameWidth; ++x) (isKeyColour(x, y) ? keyPixels : visiblePixels)++;
        EXPECT_GT(keyPixels, 0) << "frame " << frame;
        EXPECT_GT(visiblePixels, 0) << "frame " << frame;
    }
}

std::string entryName(const ::testing::TestParamInfo<ImageEntry>& info) { return std::string(info.param.name); }

std::vector<ImageEntry> catalogueEntries(bool (*wanted)(const ImageEntry&)) {
    std::vector<ImageEntry> entries;
    for (const ImageEntry& e : assets::imageCatalogue)
        if (wanted(e)) entries.push_back(e);
    return entries;
}

bool anyImage(const ImageEntry&) { return true; }
bool keyedImage(const ImageEntry& e) { return e.keyRed >= 0; }
// Keyed pictures cut into figures on a transparent background; the tile
// sheet's cells are mostly opaque ground.
bool sprite(const ImageEntry& e) { return keyedImage(e) && e.name != "tileSheet"; }

INSTANTIATE_TEST_SUITE_P(Catalogue, ImageFile, ::testing::ValuesIn(catalogueEntries(anyImage)), entryName);
INSTANTIATE_TEST_SUITE_P(Catalogue, KeyedImageFile, ::testing::ValuesIn(catalogueEntries(keyedImage)), entryName);
INSTANTIATE_TEST_SUITE_P(Catalogue, SpriteFile, ::testing::ValuesIn(catalogueEntries(sprite)), entryName);

// Ground-layer tiles are drawn first over the previous frame, so any
// transparent pixel in them would leave the old frame showing through.
TEST(TileSheetFile, GroundLayerCellsAreOpaque) {
    const std::string path = testing_support::sourcePath("assets/images/tileSheet.png");
    SDL_Surface* sheet = IMG_Load(path.c_str());
    ASSERT_NE(sheet, nullptr) << IMG_GetError();
    const int groundValues[] = {1, 5, 88, 94, 95, 96, 97, 114, 115, 116, 117, 134, 136, 137, 138};
    for (int value : groundValues) {
        const int cell = value - 1, left = cell % 45 * 16, top = cell / 45 * 16;
        int transparent = 0;
        for (int y = top; y < top + 16; ++y)
            for (int x = left; x < left + 16; ++x)
                if (hasColour(sheet, x, y, 240, 0, 240)) ++transparent;
        EXPECT_EQ(transparent, 0) << "tile value " << value;
    }
    SDL_FreeSurface(sheet);
}

}  // namespace
