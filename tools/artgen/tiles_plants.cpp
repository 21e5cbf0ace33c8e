// Dead shrubs, tumbleweed and tufts of dry grass: the only plants that
// last out here. Drawn by hand, placed with a little variety per cell.
#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

// Builds plant cells by stamping small character pictures onto a ground canvas. shrubCell and
// grassCell turn a variant number into a shape and a position, then hand onGround a callback that
// calls drawShrub or drawTuft. Those two choose one of three pictures and give its letters their
// palette colours.
void drawShrub(Canvas& c, int shape, int x, int y) {
    const std::initializer_list<std::pair<char, Rgb>> legend{
        {'T', pal::twig}, {'t', pal::twigDark}, {'h', pal::woodLight}};
    switch (shape % 3) {
        case 0:  // a dead bush, branches fanning up from one root
            c.pattern(x, y,
                      {
                          "..h.....h..",
                          "...T.h.T...",
                          ".h..TTt..h.",
                          "..T.TtT.T..",
                          "...TTTTt...",
                          "h...TtT...t",
                          ".TT.tTt.tt.",
                          "...tTTtt...",
                          "....ttt....",
                      },
                      legend);
            break;
        case 1:  // a tumbleweed, a loose ball of tangled stems
            c.pattern(x, y,
                      {
                          "..hThTh..",
                          ".hTt.tTT.",
                          "hT.hTt.tT",
                          "T.tT.Tt.t",
                          "TtT.hT.tt",
                          ".TtTt.Tt.",
                          "..tTttt..",
                      },
                      legend);
            break;
        default:  // low thorny scrub
            c.pattern(x, y,
                      {
                          ".h...h...h...",
                          "..T.T.h.T.h..",
                          "h..TtT.TtT..T",
                          ".TT.ttTtt.Tt.",
                          "...ttTtTtt...",
                      },
                      legend);
            break;
    }
}

// The modulo folds shape into three pictures, and grassCell relies on this by passing variant + i
// unreduced.
void drawTuft(Canvas& c, int shape, int x, int y) {
    // The sand shadow 's' appears only in the bottom row of each picture, at the foot of the
    // stems.
    const std::initializer_list<std::pair<char, Rgb>> legend{
        {'y', pal::sandHighlight}, {'g', pal::bushLight}, {'k', pal::twig}, {'s', pal::sandShadow}};
    switch (shape % 3) {
        case 0:
            c.pattern(x, y,
                      {
                          ".y...y.",
                          "..y.yk.",
                          "y.ykk.y",
                          ".yyk.k.",
                          "..sks..",
                      },
                      legend);
            break;
        case 1:
            c.pattern(x, y,
                      {
                          "y..g.",
                          ".y.g.",
                          ".ykgy",
                          "..sk.",
                      },
                      legend);
            break;
        default:
            c.pattern(x, y,
                      {
                          "..y..",
                          "y.y.y",
                          ".yky.",
                          ".sks.",
                      },
                      legend);
            break;
    }
}

}  // namespace

Canvas shrubCell(int variant) {
    const int shape = variant % 3;
    // The pictures are 11, 9 and 13 columns wide, so the widest starts further left: shape 2 gets
    // x = 1 + 2 = 3 instead of 5, while shapes 0 and 1 get 3 and 4.
    const int x = shape == 2 ? 1 + variant % 3 : 3 + variant % 3;
    // Three variants in a row share one height, and the heights 3 to 6 repeat every twelve
    // variants. Variant 7 is shape 1 at x = 4, y = 3 + 2 = 5.
    const int y = 3 + (variant / 3) % 4;
    return onGround([&](Canvas& c) { drawShrub(c, shape, x, y); }, 1, false);
}

// One to three tufts, spread so that they never crowd the cell's edges.
Canvas grassCell(int variant) {
    const int count = 1 + variant % 3;
    return onGround(
        [&](Canvas& c) {
            for (int i = 0; i < count; ++i) {
                const int x = 1 + static_cast<int>(noise(variant, i, 21) * 8) + (i % 2) * 2;
                // Each further tuft starts four rows lower, which spreads them down the cell. The
                // last argument differs from the one used for x, so the two offsets come from
                // separate noise draws.
                const int y = 1 + static_cast<int>(noise(variant, i, 22) * 3) + i * 4;
                // Adding i gives neighbouring tufts different pictures: variant 5 draws three
                // tufts, with shapes 2, 0 and 1.
                drawTuft(c, variant + i, x, y);
            }
        },
        1, false);
}

}  // namespace art::tiles
