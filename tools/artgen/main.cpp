// artgen: draws the game's fourteen pictures and writes them as PNG files.
//   artgen OUTDIR            the images, named as the game's asset table names them
//   artgen OUTDIR --preview  also NAME.x3.png, three times enlarged, for looking at
//   artgen --icons OUTDIR    the game's icon, holdtheline-SIZE.png at each size
//   artgen --zlib-version    the version of the zlib that compresses them
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "images.h"

namespace {

struct Picture {
    const char* name;
    art::Canvas (*make)();
    const art::Rgb* key;
};

const Picture kPictures[] = {
    {"crosshairImage", art::makeCrosshair, &art::kSpriteKey},
    {"jeepImage", art::makeJeep, &art::kSpriteKey},
    {"tankImage", art::makeTank, &art::kSpriteKey},
    {"soldierSheet", art::makeSoldierSheet, &art::kSpriteKey},
    {"tileSheet", art::makeTileSheet, &art::kTileKey},
    {"artilleryIcon", art::makeArtilleryIcon, nullptr},
    {"hudBarImage", art::makeHudBar, nullptr},
    {"missionCompleteBanner", art::makeMissionCompleteBanner, &art::kSpriteKey},
    {"smallExplosionSheet", art::makeSmallExplosionSheet, &art::kSpriteKey},
    {"largeExplosionSheet", art::makeLargeExplosionSheet, &art::kSpriteKey},
    {"titleScreenImage", art::makeTitleScreen, nullptr},
    {"menuCursorImage", art::makeMenuCursor, &art::kSpriteKey},
    {"briefingScreenImage", art::makeBriefingScreen, nullptr},
    {"gameOverScreenImage", art::makeGameOverScreen, nullptr},
};

// The sizes desktops look for in the hicolor icon theme, and the two a web
// app's manifest names (192, 512): all whole multiples of the 16-pixel
// drawing.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 192, 256, 512};

int writeIcons(const std::string& dir) {
    int failures = 0;
    for (int size : kIconSizes) {
        const art::Canvas icon = art::makeIcon(size % 32 == 0 ? 32 : 16);
        if (!art::writePng(icon.scaled(size / icon.width()), dir + "/holdtheline-" + std::to_string(size) + ".png"))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--preview]\n", argv[0]);
        return 2;
    }
    if (std::strcmp(argv[1], "--zlib-version") == 0) return std::printf("%s\n", zlibVersion()) > 0 ? 0 : 1;
    if (std::strcmp(argv[1], "--icons") == 0) return argc > 2 ? writeIcons(argv[2]) : 2;
    const std::string dir = argv[1];
    const bool preview = argc > 2 && std::strcmp(argv[2], "--preview") == 0;
    int failures = 0;
    for (const Picture& p : kPictures) {
        art::Canvas canvas = p.make();
        if (!art::writePng(canvas, dir + "/" + p.name + ".png", p.key)) ++failures;
        if (preview) art::writePng(canvas.scaled(3), dir + "/" + p.name + ".x3.png");
    }
    return failures == 0 ? 0 : 1;
}
