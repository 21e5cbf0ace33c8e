// The two explosion sheets. Each frame is composed by hand from puffs of
// fire and smoke, debris and sparks (sprites_fx), back to front: smoke
// behind, fire in front, flying bits on top.
#include "images.h"
#include "palette.h"
#include "sprites_fx.h"

namespace art {
namespace {

// Small explosion, 48 x 48 frames; the blast sits a little below the middle
// because its smoke rises.
void smallFlash(Canvas& c) {
    // Ray steps 3 to 5 are yellow and 6 and 7 orange; the discs painted afterwards, up to radius
    // 4, cover the inner part.
    fx::drawFlash(c, 24, 26, 2, 7, 4);
}

void smallFireballGrowing(Canvas& c) {
    // Overlapping puffs do not add depth; the deepest single puff counts. White needs a depth of
    // 4.8, which here just the radius 6 puff reaches, so the hot core is a 2 x 2 block around (24,
    // 26).
    fx::drawFireball(c,
                     {{{24, 26, 6}, {20, 24, 4.5}, {28, 24, 4.5}, {24, 21, 4.5},
                       {21, 29, 4}, {27, 29, 4}},
                      23, 25, 9});
    // The position is the head, and the trail runs back against the direction: white at (34, 17),
    // yellow at (33, 18), orange at (32, 19).
    fx::drawSpark(c, 34, 17, 1, -1, 3);
    fx::drawSpark(c, 13, 20, -1, -1, 2);
}

void smallFireballFull(Canvas& c) {
    fx::drawSmoke(c, {{20, 14, 4.5}, {28, 13, 4}});
    fx::drawFireball(c,
                     {{{24, 25, 9}, {17, 22, 6}, {31, 22, 6}, {24, 16, 6.5}, {18, 31, 5.5},
                       {30, 31, 5.5}, {24, 33, 5}, {12, 27, 3.5}, {36, 26, 3.5}},
                      23, 24, 14});
    fx::drawSpark(c, 40, 15, 1, -1, 4);
    fx::drawSpark(c, 7, 17, -1, -1, 3);
    fx::drawSpark(c, 41, 35, 1, 1, 3);
}

void smallBurst(Canvas& c) {
    // With heat radius 17, fire more than 13.6 pixels (0.80 x 17) from (23, 24) turns red, so the
    // four radius 3 tips of the tongues come out solid red.
    fx::drawSmoke(c, {{16, 14, 6}, {24, 11, 7}, {32, 14, 6}});
    // Tongues of flame thrown out along eight directions.
    fx::drawFireball(c,
                     {{{24, 25, 11}, {13, 20, 5}, {7, 16, 3}, {35, 20, 5}, {41, 15, 3},
                       {24, 13, 5}, {13, 32, 5}, {8, 37, 3}, {35, 32, 5}, {40, 37, 3},
                       {24, 37, 4.5}, {18, 16, 4}, {30, 15, 4}},
                      23, 24, 17});
    fx::drawDebris(c, 4, 6, 1);
    fx::drawDebris(c, 42, 8, 0);
    fx::drawDebris(c, 3, 41, 0);
    fx::drawDebris(c, 43, 41, 1);
    fx::drawSpark(c, 24, 3, 0, -1, 3);
    fx::drawSpark(c, 44, 25, 1, 0, 3);
    fx::drawSpark(c, 3, 27, -1, 0, 3);
}

void smallScatter(Canvas& c) {
    fx::drawSmoke(c,
                  {{24, 20, 9}, {15, 24, 7}, {33, 23, 7}, {18, 13, 6}, {30, 12, 6.5},
                   {24, 8, 5}, {16, 31, 5.5}, {32, 31, 5.5}},
                  0.6);
    // No white is left: pixel centres lie at least 0.7 from the middle of the radius 5 puff,
    // giving a depth of about 4.3, which stops at yellow.
    fx::drawFireball(c, {{{24, 31, 5}, {18, 32, 4}, {30, 32, 4}, {21, 28, 3}, {28, 28, 3}},
                                24, 32, 7});
    fx::drawDebris(c, 2, 3, 1);
    fx::drawDebris(c, 43, 4, 1);
    fx::drawDebris(c, 1, 38, 0);
    fx::drawDebris(c, 44, 36, 0);
    fx::drawDebris(c, 8, 43, 2);
    fx::drawDebris(c, 37, 43, 1);
    fx::drawEmber(c, 9, 9, true);
    fx::drawEmber(c, 40, 14, false);
    fx::drawEmber(c, 6, 28, false);
}

void smallSmoke(Canvas& c) {
    // Warmth is spelled out as 0.0 just to reach the thin flag after it; with the fire gone, the
    // undersides get no glow.
    fx::drawSmoke(c,
                  {{18, 19, 6}, {29, 16, 6.5}, {24, 9, 4.5}, {12, 27, 4.5}, {36, 25, 4.5},
                   {24, 25, 4}, {31, 31, 3}},
                  0.0, true);
    fx::drawEmber(c, 21, 33, false);
    fx::drawEmber(c, 27, 36, true);
    fx::drawEmber(c, 7, 20, false);
    fx::drawDebris(c, 3, 44, 1);
    fx::drawDebris(c, 42, 44, 0);
    fx::drawDebris(c, 15, 44, 0);
}

// Large explosion, 48 x 43 frames.
void largeFlash(Canvas& c) {
    fx::drawFireball(c, {{{24, 22, 9}, {18, 19, 5}, {30, 19, 5}, {24, 28, 6}}, 24, 22, 10});
    // The long rays span rows 3 to 41 of the 43-row frame, so a longer ray or a lower centre soon
    // runs out of room.
    fx::drawFlash(c, 24, 22, 5, 19, 12);
}

void largeFireball(Canvas& c) {
    fx::drawSmoke(c, {{15, 8, 6}, {24, 5, 5}, {33, 8, 6}});
    fx::drawFireball(c,
                     {{{24, 22, 13}, {13, 18, 8}, {35, 18, 8}, {24, 11, 8}, {14, 30, 7},
                       {34, 30, 7}, {24, 33, 7}, {6, 24, 4}, {42, 24, 4}, {17, 8, 4.5},
                       {31, 9, 4.5}},
                      23, 21, 20});
    fx::drawSpark(c, 2, 10, -1, -1, 3);
    fx::drawSpark(c, 45, 12, 1, -1, 3);
    fx::drawDebris(c, 3, 38, 1);
    fx::drawDebris(c, 43, 37, 0);
}

void largeBillow(Canvas& c) {
    fx::drawSmoke(c,
                  {{12, 16, 8}, {36, 15, 8}, {24, 10, 9}, {16, 6, 5.5}, {33, 5, 5},
                   {7, 26, 6}, {41, 25, 6}},
                  0.7);
    fx::drawFireball(c,
                     {{{24, 27, 10}, {15, 25, 6.5}, {33, 25, 6.5}, {24, 18, 7}, {18, 34, 6},
                       {30, 34, 6}, {24, 36, 5}},
                      24, 29, 16});
    // This smoke goes on after the fire on purpose: without warmth, the two puffs cover parts of
    // the glowing billows with cooler shading.
    fx::drawSmoke(c, {{14, 10, 4}, {34, 9, 4}});
    fx::drawDebris(c, 1, 2, 1);
    fx::drawDebris(c, 44, 3, 0);
    fx::drawEmber(c, 4, 37, true);
    fx::drawEmber(c, 44, 35, false);
    fx::drawSpark(c, 24, 2, 0, -1, 2);
}

void largeDisperse(Canvas& c) {
    fx::drawSmoke(c,
                  {{14, 18, 7}, {33, 15, 7.5}, {23, 9, 6}, {9, 28, 5}, {39, 27, 5.5},
                   {24, 22, 5}, {19, 32, 4}, {30, 33, 4}, {38, 6, 3}},
                  0.0, true);
    fx::drawEmber(c, 22, 38, true);
    fx::drawEmber(c, 27, 36, false);
    fx::drawEmber(c, 15, 39, false);
    fx::drawEmber(c, 34, 39, true);
    fx::drawEmber(c, 6, 12, false);
    fx::drawEmber(c, 43, 18, false);
    // Size 1 pieces are three rows tall and size 0 two, so starting at 39 and 40 rests all three
    // on row 41.
    fx::drawDebris(c, 2, 39, 1);
    fx::drawDebris(c, 43, 39, 1);
    fx::drawDebris(c, 11, 40, 0);
}

}  // namespace

Canvas makeSmallExplosionSheet() {
    Canvas c(288, 48, kSpriteKey);
    // Array order is playing order. A new frame also needs the loop count and the sheet width, 6 x
    // 48 = 288, changed.
    void (*const frames[])(Canvas&) = {smallFlash,  smallFireballGrowing, smallFireballFull,
                                       smallBurst, smallScatter,         smallSmoke};
    for (int f = 0; f < 6; ++f) {
        // Each frame is drawn on its own so nothing spills into its neighbours.
        Canvas frame(48, 48, kSpriteKey);
        frames[f](frame);
        // Frame code works in local coordinates, so the column offset is applied here: frame 3
        // lands at x = 144.
        c.blit(frame, 0, 0, 48, 48, f * 48, 0);
    }
    return c;
}

Canvas makeLargeExplosionSheet() {
    Canvas c(192, 43, kSpriteKey);
    void (*const frames[])(Canvas&) = {largeFlash, largeFireball, largeBillow, largeDisperse};
    for (int f = 0; f < 4; ++f) {
        // A fresh canvas per pass keeps the previous frame's pixels from showing through.
        Canvas frame(48, 43, kSpriteKey);
        frames[f](frame);
        c.blit(frame, 0, 0, 48, 43, f * 48, 0);
    }
    return c;
}

}  // namespace art
