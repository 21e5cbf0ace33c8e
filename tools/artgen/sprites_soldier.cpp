// The infantry sheet: 3 rows x 6 frames of 16 x 14, all facing right.
// Row 0 blue, row 1 green: walk cycle (0-2) and aiming (3-5). Row 2 the
// deaths: falling with blood, lying with blood, lying clean, green then blue.
// Every frame is one hand-placed pattern whose uniform letters are coloured
// per army, so the two armies stay drawn identically.
#include <initializer_list>

#include "images.h"
#include "palette.h"

namespace art {
namespace {

constexpr int kFrameW = 16;
constexpr int kFrameH = 14;

struct Uniform {
    Rgb light, mid, dark;
};

constexpr Uniform kBlue{pal::blueLight, pal::blue, pal::blueDark};
constexpr Uniform kGreen{pal::greenLight, pal::green, pal::greenDark};

using Rows = std::initializer_list<const char*>;

// Letters: o outline, h/H/D helmet light/mid/dark, U/u/d cloth light/mid/dark,
// s/k skin light/dark, e eye, b boot and belt, g gun, w rifle stock,
// r/R blood bright/dark, f/F muzzle flash.
void drawFrame(Canvas& c, int frame, Rows rows, const Uniform& u) {
    // Drawn on its own frame first so a stray long row cannot bleed into
    // the neighbouring frame.
    Canvas f(kFrameW, kFrameH, kSpriteKey);
    f.pattern(0, 0, rows,
              {{'o', pal::ink}, {'h', u.light}, {'H', u.mid}, {'D', u.dark},
               {'U', u.light}, {'u', u.mid}, {'d', u.dark}, {'s', pal::skin},
               {'k', pal::skinDark}, {'e', pal::ink}, {'b', pal::boot},
               {'g', pal::gun}, {'w', pal::wood},
               {'r', pal::blood}, {'R', pal::bloodDark}, {'f', pal::fireYellow},
               {'F', pal::fireWhite}});
    c.blit(f, 0, 0, kFrameW, kFrameH, (frame % 6) * kFrameW, (frame / 6) * kFrameH);
}

// Walking: the rifle carried low at the hip, legs swinging through a stride.
// The near leg is the lighter one, so the two strides read as different legs.
const Rows kWalkStride = {
    "................",
    "......oooo......",
    ".....ohhHHo.....",
    "....ohHHHHDo....",
    ".....oDkseso....",
    "......oksso.....",
    ".....oUUuuo.....",
    "....oUUuudsso...",
    "...owwgggggggg..",
    "....oddUuuo.....",
    "...oddo.oUuo....",
    "..oddo...oUuo...",
    ".obbbo...obbbo..",
    "................",
};

const Rows kWalkPass = {
    "................",
    "......oooo......",
    ".....ohhHHo.....",
    "....ohHHHHDo....",
    ".....oDkseso....",
    "......oksso.....",
    ".....oUUuuo.....",
    "....oUUuudsso...",
    "...owwgggggggg..",
    ".....odUuuo.....",
    ".....odUuuo.....",
    ".....odUuo......",
    ".....obbbbo.....",
    "................",
};

const Rows kWalkStrideOther = {
    "................",
    "......oooo......",
    ".....ohhHHo.....",
    "....ohHHHHDo....",
    ".....oDkseso....",
    "......oksso.....",
    ".....oUUuuo.....",
    "....oUUuudsso...",
    "...owwgggggggg..",
    "....oddUuuo.....",
    "...oUuooddo.....",
    "..oUuo..oddo....",
    ".obbbo..obbbo...",
    "................",
};

// Aiming: rifle at the shoulder, held level, feet braced apart.
const Rows kAim = {
    "................",
    "......oooo......",
    ".....ohhHHo.....",
    "....ohHHHHDo....",
    ".....oDkseso....",
    "....oUUkssoo....",
    "...oUUwggggggg..",
    "....oUUuuuuso...",
    ".....oUuoooo....",
    ".....obbbbo.....",
    "....oUuoodUo....",
    "....oUuo.oddo...",
    "...obbbo.obbbo..",
    "................",
};

// The kick of the shot pushes head and rifle back a pixel.
const Rows kAimRecoil = {
    "................",
    ".....oooo.......",
    "....ohhHHo......",
    "...ohHHHHDo.....",
    "....oDkseso.....",
    "...oUUkssoo.....",
    "..oUUwggggggg...",
    "...oUUuuuuso....",
    ".....oUuooo.....",
    ".....obbbbo.....",
    "....oUuoodUo....",
    "....oUuo.oddo...",
    "...obbbo.obbbo..",
    "................",
};

const Rows kAimFire = {
    "................",
    "......oooo......",
    ".....ohhHHo.....",
    "....ohHHHHDo....",
    ".....oDkseso....",
    "....oUUkssoo.ff.",
    "...oUUwgggggggF.",
    "....oUUuuuusoff.",
    ".....oUuoooo....",
    ".....obbbbo.....",
    "....oUuoodUo....",
    "....oUuo.oddo...",
    "...obbbo.obbbo..",
    "................",
};

// Shot: toppling backwards at about 45 degrees, arms thrown forward and
// blood spraying out of the chest.
const Rows kFalling = {
    "................",
    "..ooo......r....",
    ".ohhHo...r...r..",
    ".ohHHDo.....r...",
    "..oDkeo.ssr.r...",
    "...oksUossRr..r.",
    "...oUUuuoo.r....",
    "....oUuurRdo....",
    ".....obbRrbo....",
    "......oUuddo....",
    ".......oUuodo...",
    "........oUoodo..",
    ".........obboobo",
    "................",
};

// On the ground: on the back, head left, an arm along the side, boots up.
const Rows kLyingBlood = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "............o.o.",
    "..ooo.oooooobobo",
    ".ohHHoUUuurbUUuo",
    ".ohHDksUuRrbudbo",
    ".RoooorssRoooooR",
    ".RrrRRrrrRrRRR..",
    "................",
};

const Rows kLying = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "............o.o.",
    "..ooo.oooooobobo",
    ".ohHHoUUuuubUUuo",
    ".ohHDksUuuubudbo",
    "..ooooossoooooo.",
    "...........gggw.",
    "................",
};

}  // namespace

Canvas makeSoldierSheet() {
    Canvas c(6 * kFrameW, 3 * kFrameH, kSpriteKey);
    const Uniform* rowUniform[2] = {&kBlue, &kGreen};
    for (int row = 0; row < 2; ++row) {
        const Uniform& u = *rowUniform[row];
        const int base = row * 6;
        drawFrame(c, base + 0, kWalkStride, u);
        drawFrame(c, base + 1, kWalkPass, u);
        drawFrame(c, base + 2, kWalkStrideOther, u);
        drawFrame(c, base + 3, kAim, u);
        drawFrame(c, base + 4, kAimRecoil, u);
        drawFrame(c, base + 5, kAimFire, u);
    }
    drawFrame(c, 12, kFalling, kGreen);
    drawFrame(c, 13, kLyingBlood, kGreen);
    drawFrame(c, 14, kLying, kGreen);
    drawFrame(c, 15, kFalling, kBlue);
    drawFrame(c, 16, kLyingBlood, kBlue);
    drawFrame(c, 17, kLying, kBlue);
    return c;
}

}  // namespace art
