/*
 * Paints a wooden desk top and the small objects on it straight into the caller's canvas, with
 * later strokes covering earlier ones. The planks fill the full width and height, so they have to
 * come first. The coffee ring reads the pixels already there and marks only paper colours, so it
 * has to follow the sheet. Positions and wobbles come from fixed formulas, which makes every run
 * draw the same picture.
 */
#include "screens_desk.h"

#include <cmath>

#include "palette.h"

namespace art::desk {

namespace {

constexpr int kPlankHeight = 30;

// A grain line wanders gently along the plank and breaks off now and then,
// as the growth rings of sawn timber do.
void paintGrainLine(Canvas& c, int plank, int offset, Rgb colour, double phase) {
    const int top = plank * kPlankHeight;
    for (int x = 0; x < c.width(); ++x) {
        const double wobble = 1.6 * std::sin(x / 27.0 + phase) + 0.7 * std::sin(x / 8.5 + phase * 2.3);
        // The line repeats every 53 pixels, 39 drawn and 14 blank, and phase shifts the breaks. At
        // phase 1.7 the shift is 68, so x = 0 starts at run 15 and the first gap covers x = 24 to
        // 37.
        const int run = static_cast<int>(x + phase * 40) % 53;
        if (run > 38) continue;
        const int y = top + offset + static_cast<int>(std::lround(wobble));
        // Keeps grain off the seam and lit edge. The wobble stays within 2.3, so the offsets used
        // here, 6 to 23, reach only rows 4 to 25 of a plank.
        if (y > top + 1 && y < top + kPlankHeight - 2) c.set(x, y, colour);
    }
}

// A knot: dark heart, a lighter ring, the grain flowing round it.
void paintKnot(Canvas& c, int cx, int cy) {
    c.fillEllipse(cx, cy, 5, 2, pal::desk);
    c.fillEllipse(cx, cy, 4, 1, pal::deskDark);
    c.set(cx - 1, cy - 1, pal::deskLight);
    c.set(cx - 2, cy - 1, pal::deskLight);
    c.set(cx + 1, cy, pal::black);
}

}  // namespace

void paintPlanks(Canvas& c) {
    const Rgb shades[] = {pal::desk, mix(pal::desk, pal::deskLight, 0.3), mix(pal::desk, pal::deskDark, 0.2)};
    // The extra plank covers a height that is no multiple of 30. At 240 it starts just below the
    // picture.
    const int planks = c.height() / kPlankHeight + 1;
    for (int p = 0; p < planks; ++p) {
        const int top = p * kPlankHeight;
        c.fillRect(0, top, c.width(), kPlankHeight, shades[p % 3]);
        paintGrainLine(c, p, 6, pal::deskDark, p * 1.7);
        paintGrainLine(c, p, 11, mix(pal::deskLight, shades[p % 3], 0.4), p * 2.9 + 1);
        paintGrainLine(c, p, 17, pal::deskDark, p * 0.8 + 2);
        paintGrainLine(c, p, 23, mix(pal::deskDark, shades[p % 3], 0.4), p * 3.7 + 0.5);
        // Seams: the gap in shadow, the lit top edge of the plank below.
        c.fillRect(0, top + kPlankHeight - 1, c.width(), 1, mix(pal::deskDark, pal::black, 0.4));
        c.fillRect(0, top, c.width(), 1, pal::deskLight);
        // Butt joints, staggered from plank to plank.
        const int joint = (p * 131 + 57) % 280 + 20;
        // Joints fall between x = 20 and 299: planks 0, 1 and 2 get 77, 188 and 59. These bounds
        // and the knot's 10 to 309 are fixed numbers that suit a canvas 320 wide, not taken from
        // c.width().
        c.fillRect(joint, top + 1, 1, kPlankHeight - 2, mix(pal::deskDark, pal::black, 0.4));
        c.fillRect(joint + 1, top + 1, 1, kPlankHeight - 2, pal::deskLight);
        paintKnot(c, (joint + 90) % 300 + 10, top + 14);
    }
}

void paintPencil(Canvas& c, int x, int y) {
    const Rgb pink = mix(pal::red, pal::paperLight, 0.45);
    const Rgb shadowCol = mix(pal::deskDark, pal::black, 0.35);
    // Shadow on the desk, to the lower right.
    c.fillRect(x + 7, y + 8, 2, 89, shadowCol);
    // The tip takes rows 0 to 6, the shaft 7 to 85 and the metal band with its eraser 86 to 95.
    // Changing the length means moving all three and the shadow's height together.
    c.pattern(x, y,
              {
                  "...k...",
                  "...k...",
                  "..wkw..",
                  "..wwW..",
                  ".wwwwW.",
                  ".wwwwW.",
                  "wwwwwwW",
              },
              {{'k', pal::ink}, {'w', pal::woodLight}, {'W', pal::wood}});
    for (int j = 7; j < 86; ++j)
        c.pattern(x, y + j, {"LYYyyDD"},
                  {{'L', pal::yellowLight}, {'Y', pal::yellow}, {'y', mix(pal::yellow, pal::yellowDark, 0.4)},
                   {'D', pal::yellowDark}});
    c.pattern(x, y + 86,
              {
                  "LmmmmdD",
                  "LLmmmdd",
                  "LmmmmdD",
                  "LLmmmdd",
                  "LmmmmdD",
                  "pPPPPPr",
                  "pPPPPPr",
                  "pPPPPPr",
                  "pPPPPPr",
                  ".pPPPr.",
              },
              {{'L', pal::metalLight}, {'m', pal::metal}, {'d', pal::metalDark}, {'D', pal::gun},
               {'p', mix(pink, pal::white, 0.3)}, {'P', pink}, {'r', mix(pink, pal::redDark, 0.4)}});
}

void paintPaperClip(Canvas& c, int x, int edgeY) {
    const std::initializer_list<const char*> rows = {
        "...LLL...",
        "..L...d..",
        ".L.....d.",
        ".L.LLL.d.",
        ".L.L..dd.",
        ".L.L..dd.",
        ".L.L..dd.",
        ".L.L..dd.",
        ".L.L..dd.",
        ".L.L..dd.",
        ".L.L..dd.",
        ".L.L..dd.",
        ".L.L..dd.",
        ".L.L..dd.",
        ".L.L..dd.",
        ".L.L...d.",
        ".L.L...d.",
        ".L..d..d.",
        ".L.....d.",
        ".L.....d.",
        "..L...d..",
        "...ddd...",
    };
    // Eight of the 22 rows stand above the paper's edge and the other 14 lie on the sheet.
    const int top = edgeY - 8;
    // A soft shadow on the paper, offset to the lower right.
    c.pattern(x + 1, top + 1, rows, {{'L', pal::paperDark}, {'d', pal::paperDark}});
    c.pattern(x, top, rows, {{'L', pal::metalLight}, {'d', pal::metal}});
}

void paintCoffeeRing(Canvas& c, int cx, int cy, int r) {
    const Rgb stain = mix(pal::paper, pal::twig, 0.3);
    const Rgb faint = mix(pal::paper, pal::twig, 0.16);
    // The ring is at most 1.8 wide on either side of r, so a margin of 2 holds all of it.
    for (int y = cy - r - 2; y <= cy + r + 2; ++y)
        for (int x = cx - r - 2; x <= cx + r + 2; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            const double a = std::atan2(y - cy, x - cx);
            // The ring is heavier where the mug was set down at a tilt, and
            // worn away in one stretch.
            const double width = 1.0 + 0.8 * std::cos(a - 0.8);
            if (std::abs(d - r) > width) continue;
            if (a > 2.2 && a < 2.9) continue;
            const Rgb under = c.get(x, y);
            // Print, browned edges and bare desk keep their colour, because only the two palest
            // paper tones take the stain.
            if (under != pal::paperLight && under != pal::paper) continue;
            // The inner half of the width is darker: at its widest, pixels within 0.9 of r get the
            // stain and those out to 1.8 the faint tone.
            c.set(x, y, std::abs(d - r) < width * 0.5 ? stain : faint);
        }
}

}  // namespace art::desk
