// Small things lying on the desert: twigs, bushes, pebbles and sand drifts.
// Each cell is the plain ground with one hand-drawn detail on it, so it can
// sit anywhere among plain desert cells.
#include <cmath>

#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

// Draws loose desert details from small character patterns or, for sand drifts, from a shaded
// ellipse. Twigs, bushes and pebbles are handed as callbacks to onGround, which draws them on an
// empty key-coloured canvas, works out a one-pixel shadow from their outline and lays both over
// the ground. Drifts are painted straight onto a ground cell, so they cast no shadow. Each cell
// function turns its variant number into shape, place and tone by remainders, and the patterns
// must stay small enough for those offsets to fit the cell.
void drawTwig(Canvas& c, int shape, int x, int y) {
    const std::initializer_list<std::pair<char, Rgb>> legend{
        {'T', pal::twig}, {'t', pal::twigDark}, {'h', pal::woodLight}};
    // The remainder lets twigCell pass its whole variant; 2 lands in the default branch.
    switch (shape % 3) {
        case 0:
            c.pattern(x, y,
                      {
                          ".........h",
                          "........T.",
                          "..h....T..",
                          "...T..T...",
                          "....TTt...",
                          "...hTt....",
                          "..Tt......",
                          ".Tt.......",
                          "t.........",
                      },
                      legend);
            break;
        case 1:
            c.pattern(x, y,
                      {
                          "h.........",
                          ".TT.......",
                          "...TTh....",
                          ".....TTTt.",
                          "....h...Tt",
                          "...T......",
                          "..t.......",
                      },
                      legend);
            break;
        default:
            c.pattern(x, y,
                      {
                          "....h.....",
                          "....T..h..",
                          ".hTTtTT...",
                          "...tT.....",
                          "....T.....",
                          "....tT....",
                          ".....t....",
                      },
                      legend);
            break;
    }
}

void drawBush(Canvas& c, int shape, int x, int y) {
    const std::initializer_list<std::pair<char, Rgb>> legend{
        {'L', pal::bushLight}, {'b', pal::bush}, {'D', pal::bushDark}, {'T', pal::twigDark}};
    switch (shape % 3) {
        case 0:
            c.pattern(x, y,
                      {
                          "...L.L.....",
                          "..LbLbL.L..",
                          ".LbbbLbbbL.",
                          "LbLbbbbLbbD",
                          ".bbbLbbbbD.",
                          "LbbbbbDbbbD",
                          ".DbbDbbbDD.",
                          "..DDbDDDD..",
                          "...T.T.T...",
                      },
                      legend);
            break;
        case 1:
            c.pattern(x, y,
                      {
                          "..L.L..",
                          ".LbLbL.",
                          "LbbbbbD",
                          "LbLbbbD",
                          ".DbbDD.",
                          "..T.T..",
                      },
                      legend);
            break;
        default:
            c.pattern(x, y,
                      {
                          "....L.L...L.",
                          "..LLbLbL.LbL",
                          ".LbbbbbbLbbD",
                          "LbbLbbDbbbbD",
                          "LbbbbbbbDbD.",
                          ".DbbbDbbbDD.",
                          "..DDDbDDD...",
                          "...T..T.T...",
                      },
                      legend);
            break;
    }
}

// Pebbles in three sizes; each keeps its lit side to the upper left.
void drawPebble(Canvas& c, int size, int x, int y, const Rgb (&tones)[3]) {
    // Tones must come in the order light, middle, dark, or the lit side moves.
    const std::initializer_list<std::pair<char, Rgb>> legend{
        {'L', tones[0]}, {'r', tones[1]}, {'D', tones[2]}};
    switch (size % 4) {
        case 0: c.pattern(x, y, {"Lr", "rD"}, legend); break;
        case 1: c.pattern(x, y, {"LLr", "rrD"}, legend); break;
        case 2: c.pattern(x, y, {".L.", "LrD", ".D."}, legend); break;
        default: c.pattern(x, y, {".LL.", "LLrr", "rrrD", ".DD."}, legend); break;
    }
}

// A low mound of wind-blown sand, lit on its upper left flank.
void drawDrift(Canvas& c, int cx, int cy, int rx, int ry, bool dark) {
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            // Offsets become fractions of the radii, so d is 1 on the rim. Both radii are divisors
            // and must not be zero.
            const double u = static_cast<double>(x - cx) / rx, v = static_cast<double>(y - cy) / ry;
            const double d = u * u + v * v;
            if (d > 1.0) continue;
            // Positive towards the upper left, negative towards the lower right, and close to 1 at
            // most on the rim.
            const double facing = -(u + v) * 0.7;
            // A light drift keeps the ground's own grain wherever no band below applies, which
            // blends its middle into the desert.
            Rgb colour = dark ? pal::sandGrainDark : groundAt(x, y);
            // With radii 4 and 2, the pixel two left and one up of the centre has u = v = -0.5, so
            // d is 0.5 and facing 0.7: highlight. Its opposite has facing -0.7 and becomes
            // sandDark.
            if (facing > 0.45 && d > 0.15) colour = dark ? pal::sand : pal::sandHighlight;
            else if (facing > 0.05) colour = dark ? pal::sandGrainDark : pal::sandLight;
            else if (facing < -0.5 && d > 0.45) colour = pal::sandDark;
            else if (dark) colour = pal::sandDark;
            c.set(x, y, colour);
        }
}

}  // namespace

Canvas twigCell(int variant) {
    // The lowest twig starts at row 5 and the tallest is 9 rows, so it ends at row 13, leaving
    // room for the shadow. Variant 4 gives shape 1 at (3, 4), mirrored.
    const int dx = variant % 2 == 0 ? 3 : 4, dy = 3 + (variant / 3) % 3;
    return onGround([&](Canvas& c) { drawTwig(c, variant, dx, dy); }, 1, (variant / 3) % 2 == 1);
}

Canvas bushCell(int variant) {
    const int shape = variant % 3;
    // The small bush, shape 1, is 7 wide and has room for four positions; the wide ones get two.
    // At x = 3 the 12-wide bush ends at column 14, and its shadow takes the last column.
    const int x = shape == 1 ? 4 + variant % 4 : 2 + variant % 2, y = shape == 1 ? 5 : 3;
    // Not mirrored, because flipping would put the bush's lit side on the right.
    return onGround([&](Canvas& c) { drawBush(c, shape, x, y); }, 1, false);
}

Canvas pebbleCell(int variant) {
    const Rgb grey[3] = {pal::rockLight, pal::rock, pal::rockDark};
    const Rgb sandy[3] = {pal::sandHighlight, pal::sandDark, pal::sandShadow};
    // A reference to one of the two local arrays; the callback may use it because onGround runs
    // the callback before returning.
    const Rgb(&tones)[3] = variant % 3 == 2 ? sandy : grey;
    const int count = 2 + variant % 4;
    return onGround(
        [&](Canvas& c) {
            for (int i = 0; i < count; ++i) {
                // The last noise argument differs for x, y and size, so the three are drawn
                // separately. A noise of 0.99 gives x = 10, and the widest pebble, 4 pixels, then
                // ends at column 13. Pebbles may overlap, later ones on top.
                const int x = 1 + static_cast<int>(noise(variant, i, 11) * 10);
                const int y = 1 + static_cast<int>(noise(variant, i, 12) * 10);
                drawPebble(c, static_cast<int>(noise(variant, i, 13) * 4), x, y, tones);
            }
        },
        1, false);
}

Canvas driftCell(int variant) {
    Canvas c = groundCell();
    const bool dark = variant % 4 == 3;
    const int rx = 4 + variant % 3, ry = 2 + variant % 2;
    // The centre and radii together keep the mound inside the cell: variant 5 has centre 9 and
    // radius 6, so it just touches column 15. Enlarging either would push it over the edge.
    drawDrift(c, 8 + (variant % 2), 8 - (variant % 3) + 1, rx, ry, dark);
    return c;
}

}  // namespace art::tiles
