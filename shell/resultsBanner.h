// The results screen's banner: where it stands at each moment of its bob,
// and how its time moves from one pass of the screen to the next. The
// screen draws it there (shell/screens.cpp); its rest sleeps through the
// passes that leave it where it is (shell/resultsRest.h).
#pragma once

#include <cstdint>

// The banner's step per pass of the results screen.
constexpr double bannerStep = 0.003;

// The banner's time one pass later: summed in single precision, as the
// handheld sums it.
float nextBannerTime(float t);

// The banner's position on the results screen for the animation value t.
struct BannerPosition {
    int x, y;
};
BannerPosition bannerPosition(float t);

// How many passes after the one at `t` leave the banner where it is, at
// most `most`.
uint32_t passesBannerStays(float t, uint32_t most);
