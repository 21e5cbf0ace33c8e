// The two vehicles, drawn facing right in the game's shallow top-down view:
// we see the near side and a sliver of the top, lit from the upper left.
// Both are hand-placed patterns; camouflage blotches are letters of their own.
#include "images.h"
#include "palette.h"

namespace art {
namespace {

constexpr Rgb kVehicleOutline{28, 30, 20};
constexpr Rgb kTyre{38, 36, 34};
constexpr Rgb kGlass{150, 178, 188};
constexpr Rgb kGlassShine{214, 230, 232};

// A road wheel seen from the side: tread lit on the upper left, steel hub.
void drawWheel(Canvas& c, int x, int y) {
    c.pattern(x, y,
              {
                  "..ooooo..",
                  ".oTTTtto.",
                  "oTTmmmtto",
                  "oTmHhhmto",
                  "oTmhhhmto",
                  "otmhhmmto",
                  "ottmmmtto",
                  ".ottttto.",
                  "..ooooo..",
              },
              {{'o', pal::ink}, {'t', kTyre}, {'T', pal::rockShadow}, {'m', pal::metalDark},
               {'h', pal::metal}, {'H', pal::metalLight}});
}

// A small bogie wheel inside the tank's track.
void drawRoadWheel(Canvas& c, int x, int y) {
    c.pattern(x, y, {".ooo.", "oHhho", "ohhmo", ".ooo."},
              {{'o', pal::ink}, {'h', pal::metal}, {'H', pal::metalLight}, {'m', pal::metalDark}});
}

}  // namespace

// Body letters shared by both vehicles: L/O/D olive lit top, side, shadow;
// S/s/z sand blotches and b/B/Z brown blotches in the same three lights.
Canvas makeJeep() {
    Canvas c(32, 26, kSpriteKey);
    // Spare wheel on the tail, machine gun on its post, a driver behind the
    // windscreen; the wheels are drawn over the body afterwards.
    c.pattern(0, 0,
              {
                  "................................",
                  "................................",
                  "................................",
                  "................................",
                  ".....oooo.........oooo..........",
                  "....oGGGgo.......ofWwo..........",
                  "....oggggggggggg.ofWwo..........",
                  ".....ogmo..ooo...ofwwo..........",
                  "......gm..oNNno..ofwwo..........",
                  "......gm.oNnnnDo.ofwwo..........",
                  "......gm..oQqqo..ofwwo..........",
                  "......gm..ooQqo..ofwwo..........",
                  "......gm.oNnnnno.ofwwo..........",
                  ".oooooGmoNnnnnnnofffffooooooo...",
                  "otTtoLLLSSSSLLLLLLLbbLLLSSSLLLo.",
                  "oTmtoLSSSSSbbLLLLLbbbbLSSSSSSLLo",
                  "oTmtoOsssBBBBBOOOOOBBBOOOsssOOyo",
                  "oTmtoOOssOBBBOOsssOOBOOOOOBBOOgo",
                  "otmtoDDDDDDZDDzzzzzDDDDDZZZZZDgo",
                  ".ooooDDDDDDDDDDDzzDDDDDDDZZDDDgo",
                  "....oooooooooooooooooooooooooooo",
                  "................................",
                  "................................",
                  "................................",
                  "................................",
                  "................................",
              },
              {{'o', kVehicleOutline}, {'L', pal::oliveLight}, {'O', pal::olive},
               {'D', pal::oliveDark}, {'S', pal::sandLight}, {'s', pal::sandDark},
               {'z', pal::sandShadow}, {'b', pal::twig}, {'B', pal::twigDark},
               {'Z', pal::deskDark}, {'t', kTyre}, {'T', pal::rockShadow}, {'m', pal::metalDark},
               {'g', pal::gun}, {'G', pal::metal}, {'f', pal::metalDark}, {'w', kGlass},
               {'W', kGlassShine}, {'y', pal::yellowLight}, {'N', pal::oliveLight},
               {'n', pal::olive}, {'q', pal::skin}, {'Q', pal::skinDark}});
    drawWheel(c, 5, 16);
    drawWheel(c, 21, 16);
    return c;
}

Canvas makeTank() {
    Canvas c(31, 25, kSpriteKey);
    // Cupola with its machine gun, turret with a muzzle-braked gun, hull with
    // a sloped glacis, and the track whose road wheels go in afterwards.
    c.pattern(0, 0,
              {
                  "...............................",
                  "...............................",
                  "...............................",
                  "...........ooooGggg............",
                  "..........oGGmmo...............",
                  ".......ooooommmmooooo..........",
                  "......oLLLLLSSSLLLLLLoo.....oo.",
                  ".....oLLLSSSSLLLLLbbLLLLooooGGo",
                  ".....oOSSSOOOOOOObbbOOOOGGGGGgo",
                  ".....oOOsOOOOOOOOOOOOOODggggggo",
                  ".....oDDDDDDDDDDDDDDDDDDooooggo",
                  "..ooooooooooooooooooooooooo.oo.",
                  ".oLLLLSSSSLLLLLLLLLbbLLLLLLoo..",
                  ".oLLLSSSSbbLLLLLLLLbbbLLLLLLLo.",
                  ".oOOOOsssbbbOOOOOOOOOOOOsssOOo.",
                  ".oDDDDDDDDDDDDDDDDDDDDDDDDDDDo.",
                  "..ooooooooooooooooooooooooooo..",
                  ".oTtTtTtTtTtTtTtTtTtTtTtTtTtTo.",
                  "oTmmmmmmmmmmmmmmmmmmmmmmmmmmmTo",
                  "otmmmmmmmmmmmmmmmmmmmmmmmmmmmto",
                  "otmmmmmmmmmmmmmmmmmmmmmmmmmmmto",
                  "otmmmmmmmmmmmmmmmmmmmmmmmmmmmto",
                  ".otTtTtTtTtTtTtTtTtTtTtTtTtTto.",
                  "..ooooooooooooooooooooooooooo..",
                  "...............................",
              },
              {{'o', kVehicleOutline}, {'L', pal::oliveLight}, {'O', pal::olive},
               {'D', pal::oliveDark}, {'S', pal::sandLight}, {'s', pal::sandDark},
               {'b', pal::twig}, {'t', kTyre}, {'T', pal::rockShadow},
               {'m', pal::metalDark}, {'g', pal::gun}, {'G', pal::metal}});
    for (int i = 0; i < 5; ++i) drawRoadWheel(c, 3 + i * 5, 18);
    return c;
}

}  // namespace art
