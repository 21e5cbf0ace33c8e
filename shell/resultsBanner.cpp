#include "shell/resultsBanner.h"

#include <cmath>

float nextBannerTime(float t) { return static_cast<float>(static_cast<double>(t) + bannerStep); }

BannerPosition bannerPosition(float t) {
    const float twice = t + t;  // summed in single precision, like t itself
    return {static_cast<int>(std::cos(static_cast<double>(twice)) + 50.0),
            static_cast<int>(std::sin(static_cast<double>(t)) * 10.0 + 95.0)};
}

uint32_t passesBannerStays(float t, uint32_t most) {
    const BannerPosition shown = bannerPosition(t);
    uint32_t still = 0;
    for (; still < most; ++still) {
        t = nextBannerTime(t);
        const BannerPosition next = bannerPosition(t);
        if (next.x != shown.x || next.y != shown.y) break;
    }
    return still;
}
