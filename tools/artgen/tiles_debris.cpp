// Leftovers of the fighting lying in the sand: a helmet, spent shell
// casings, a broken plank, a tyre, a twisted sheet of metal and a coil of
// rope. Alone, in pairs or in threes.
#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

// Must equal the number of branches in drawItem, since both the modulo there and the split into
// groups in debrisCell depend on it. Raised without a new case, it would make the extra numbers
// draw the rope.
constexpr int kItems = 6;

// x and y give the upper left corner of the pattern. The number wraps, so callers can add an
// offset to an item without checking the range: 7 draws the casings again.
void drawItem(Canvas& c, int item, int x, int y) {
    switch (item % kItems) {
        case 0:  // helmet
            // Legend letters hold for one pattern only: k is ink here but a brown or a metal tone
            // in others.
            c.pattern(x, y,
                      {
                          "..kkk..",
                          ".kLLok.",
                          "kLLoooX",
                          "kLoooXk",
                          ".kXXXk.",
                      },
                      {{'k', pal::ink}, {'L', pal::oliveLight}, {'o', pal::olive}, {'X', pal::oliveDark}});
            break;
        case 1:  // spent casings
            c.pattern(x, y,
                      {
                          "yYd...",
                          "......",
                          "..y...",
                          "..Y.yY",
                          "..d..d",
                      },
                      {{'y', pal::yellowLight}, {'Y', pal::yellow}, {'d', pal::yellowDark}});
            break;
        case 2:  // broken plank
            c.pattern(x, y,
                      {
                          "kkkkkkkk.k",
                          "kwwwwLwLwk",
                          "kWWWWWWkWk",
                          "kkkkkkk.k.",
                      },
                      {{'k', pal::deskDark}, {'w', pal::woodLight}, {'L', pal::wood}, {'W', pal::wood}});
            break;
        case 3:  // tyre
            c.pattern(x, y,
                      {
                          ".kkkk.",
                          "kRRRRk",
                          "kRmMRk",
                          "kRMmRk",
                          "kRRRRk",
                          ".kkkk.",
                      },
                      {{'k', pal::ink}, {'R', pal::smokeDark}, {'m', pal::metalLight}, {'M', pal::metal}});
            break;
        case 4:  // twisted sheet metal
            c.pattern(x, y,
                      {
                          "kkk.....",
                          "kLMkk...",
                          ".kMMLkk.",
                          ".kDMMMLk",
                          "..kkDDMk",
                          "....kkk.",
                      },
                      {{'k', pal::metalDark}, {'L', pal::metalLight}, {'M', pal::metal}, {'D', pal::rockDark}});
            break;
        default:  // coil of rope
            // The dots in the middle have no colour in the legend, which leaves the coil open to
            // the ground.
            c.pattern(x, y,
                      {
                          ".kkkk.",
                          "kcLLck",
                          "kL..ck",
                          "kc..dk",
                          "kcddck",
                          ".kkkkd",
                      },
                      {{'k', pal::canvasDark}, {'c', pal::canvas}, {'L', pal::canvasLight}, {'d', pal::twig}});
            break;
    }
}

}  // namespace

// One item alone, then pairs, then threes.
Canvas debrisCell(int variant) {
    const int first = variant % kItems;
    // Division comes before the remainder, so each run of six variants shares one count. Variant
    // 14 gives first = 2 and count = 1 + 2 % 3 = 3; from 18 on the sequence repeats.
    const int count = 1 + variant / kItems % 3;
    return onGround(
        [&](Canvas& c) {
            if (count == 1) {
                // Near the middle, where even the ten-pixel plank fits, ending at column 13.
                drawItem(c, first, 4, 5);
                return;
            }
            drawItem(c, first, 1, 2);
            // Steps of two keep the items in a cell different: variant 14 draws 2, 4 and 6, which
            // wraps to 0, so plank, sheet metal and helmet.
            drawItem(c, first + 2, 8, 8);
            // Drawn last, so it covers the right end of a plank lying at the upper left.
            if (count == 3) drawItem(c, first + 4, 8, 1);
        },
        1);
}

}  // namespace art::tiles
