// Stores left around the base: wooden crates, olive ammunition boxes, oil
// drums and jerrycans, alone or in small stacks.
#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

struct BoxTones {
    Rgb top, topSeam, front, frontSeam, edge;
};

const BoxTones kWoodBox{pal::woodLight, pal::wood, pal::wood, pal::woodDark, pal::deskDark};
const BoxTones kOliveBox{pal::oliveLight, pal::olive, pal::olive, pal::oliveDark, pal::ink};
const BoxTones kPaleBox{pal::canvasLight, pal::canvas, pal::canvas, pal::canvasDark, pal::rockShadow};

// A box seen from above and the front: a lid `depth` rows deep over a front
// face `height` rows tall, both `width` wide, outlined in the darkest tone.
void drawBox(Canvas& c, int x, int y, int width, int depth, int height, const BoxTones& t, int mark) {
    c.fillRect(x, y, width, depth + height, t.edge);
    c.fillRect(x + 1, y + 1, width - 2, depth - 1, t.top);
    c.fillRect(x + 1, y + depth, width - 2, height - 1, t.front);
    // Lid boards and a brace on the front.
    for (int j = y + 3; j < y + depth; j += 3) c.fillRect(x + 1, j, width - 2, 1, t.topSeam);
    c.fillRect(x + 1, y + 1, 1, depth - 1, shade(t.top, 0.12));
    c.fillRect(x + width - 2, y + depth, 1, height - 1, t.frontSeam);
    c.fillRect(x + 1, y + depth, width - 2, 1, t.frontSeam);
    switch (mark % 3) {
        case 0:  // a stencilled bar
            c.fillRect(x + 2, y + depth + height / 2, width - 4, 1, pal::yellowDark);
            break;
        case 1:  // a diagonal brace
            c.line(x + 1, y + depth + height - 2, x + width - 3, y + depth + 1, t.frontSeam);
            break;
        default:  // corner fittings
            c.set(x + 1, y + depth + 1, pal::metalLight);
            c.set(x + width - 3, y + depth + 1, pal::metalLight);
            break;
    }
}

const BoxTones& boxTones(int style) {
    switch (style % 3) {
        case 0: return kWoodBox;
        case 1: return kOliveBox;
        default: return kPaleBox;
    }
}

struct DrumTones {
    Rgb light, mid, dark;
};

const DrumTones kDrumColours[4] = {
    {pal::red, pal::redDark, pal::bloodDark},
    {pal::oliveLight, pal::olive, pal::oliveDark},
    {pal::blueLight, pal::blue, pal::blueDark},
    {pal::woodLight, pal::twig, pal::twigDark},
};

// An upright oil drum: the lid's steel rim and filler cap on top, two
// rolling hoops around the painted body.
void drawDrum(Canvas& c, int x, int y, const DrumTones& t) {
    c.pattern(x, y,
              {
                  ".kkkkk.",
                  "krrrrrk",
                  "krLLMbk",
                  "kDrrrDk",
                  "kLLMMDk",
                  "kLMMMDk",
                  "kDDDDDk",
                  "kLMMMDk",
                  "kLMMDDk",
                  ".kkkkk.",
              },
              {{'k', pal::ink}, {'r', pal::metalLight}, {'b', pal::metalDark},
               {'L', t.light}, {'M', t.mid}, {'D', t.dark}});
}

// A drum knocked over, its lid towards the viewer's right.
void drawFallenDrum(Canvas& c, int x, int y, const DrumTones& t) {
    c.pattern(x, y,
              {
                  ".kkkkkkkk.",
                  "kLLLDLLLrk",
                  "kMMMDMMrMr",
                  "kMMMDMMrbr",
                  "kDDDkDDkrk",
                  ".kkkkkkkk.",
              },
              {{'k', pal::ink}, {'r', pal::metalLight}, {'b', pal::metalDark},
               {'L', t.light}, {'M', t.mid}, {'D', t.dark}});
}

// A jerrycan: olive, with its three-bar handle on top.
void drawJerrycan(Canvas& c, int x, int y) {
    c.pattern(x, y,
              {
                  ".kkkk.",
                  "kmMmLk",
                  "kLLLok",
                  "kLoXok",
                  "kLXoXk",
                  "kLoXok",
                  "kooook",
                  ".kkkk.",
              },
              {{'k', pal::ink}, {'m', pal::metalLight}, {'M', pal::metal}, {'L', pal::oliveLight},
               {'o', pal::olive}, {'X', pal::oliveDark}});
}

}  // namespace

// Layouts: one big crate, one small, two side by side, a small one on a
// big one, and three in a little pyramid; each in wood, olive and canvas.
Canvas crateCell(int variant) {
    const int layout = variant % 5, style = variant / 5;
    const BoxTones& t = boxTones(style);
    return onGround(
        [&](Canvas& c) {
            switch (layout) {
                case 0: drawBox(c, 2, 3, 12, 6, 6, t, variant); break;
                case 1: drawBox(c, 4, 5, 8, 4, 5, t, variant); break;
                case 2:
                    drawBox(c, 1, 5, 7, 4, 5, t, variant);
                    drawBox(c, 8, 4, 7, 4, 5, boxTones(style + 1), variant + 1);
                    break;
                case 3:
                    drawBox(c, 2, 6, 12, 5, 5, t, variant);
                    drawBox(c, 4, 1, 8, 4, 5, boxTones(style + 2), variant + 1);
                    break;
                default:
                    drawBox(c, 1, 7, 7, 4, 5, t, variant);
                    drawBox(c, 8, 7, 7, 4, 5, t, variant + 1);
                    drawBox(c, 4, 2, 8, 4, 5, boxTones(style + 1), variant + 2);
                    break;
            }
        },
        2);
}

// Layouts: one drum, two, three in a huddle, one on its side, one on its
// side beside a standing one; in red, olive, blue and rust.
Canvas drumCell(int variant) {
    const int layout = variant % 5, colour = (variant / 5 + variant) % 4;
    const DrumTones& t = kDrumColours[colour];
    const DrumTones& u = kDrumColours[(colour + 1) % 4];
    return onGround(
        [&](Canvas& c) {
            switch (layout) {
                case 0: drawDrum(c, 4, 3, t); break;
                case 1:
                    drawDrum(c, 2, 2, t);
                    drawDrum(c, 8, 4, t);
                    break;
                case 2:
                    drawDrum(c, 1, 1, t);
                    drawDrum(c, 7, 1, u);
                    drawDrum(c, 4, 5, t);
                    break;
                case 3:
                    drawFallenDrum(c, 3, 5, t);
                    c.pattern(12, 10, {".dd.", "dDDd", ".dd."}, {{'d', pal::sandShadow}, {'D', pal::rockShadow}});
                    break;
                default:
                    drawDrum(c, 1, 1, u);
                    drawFallenDrum(c, 5, 9, t);
                    break;
            }
        },
        2);
}

// Jerrycans in a row, a jerrycan beside an ammunition box, or a drum with
// cans at its foot.
Canvas suppliesCell(int variant) {
    const int layout = variant % 3;
    return onGround(
        [&](Canvas& c) {
            switch (layout) {
                case 0:
                    for (int i = 0; i < 2 + variant % 2; ++i) drawJerrycan(c, 1 + i * 5, 4 + (i % 2));
                    break;
                case 1:
                    drawBox(c, 1, 5, 9, 3, 5, kOliveBox, 0);
                    drawJerrycan(c, 10, 3);
                    break;
                default:
                    drawDrum(c, 2, 1, kDrumColours[variant % 4]);
                    drawJerrycan(c, 9, 6);
                    break;
            }
        },
        2);
}

}  // namespace art::tiles
