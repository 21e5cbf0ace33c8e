// The game-over screen, the mission-complete banner and the status bar.
// The title and briefing screens live in screens_title.cpp and
// screens_briefing.cpp.
#include <algorithm>
#include <cmath>
#include <vector>

#include "images.h"
#include "lettering.h"
#include "palette.h"
#include "screens_common.h"

namespace art {

namespace {

using letters::Face;
using letters::Style;

// A dim red glow that fades to black towards the corners, as if the
// battlefield were still burning somewhere behind the words.
void paintEmberVignette(Canvas& canvas) {
    const std::vector<Rgb> ramp{pal::black, pal::emberDeep, pal::ember};
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const double dx = (x - 160) / 190.0, dy = (y - 120) / 120.0;
            const double glow = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy));
            canvas.set(x, y, screens::bandAt(ramp, glow * 1.15, x, y, 0.7));
        }
}

Style gameOverStyle() {
    Style s;
    s.face = Face{5, 6, 2, 4};
    s.bands = {pal::yellowLight, pal::yellow, pal::yellow, pal::fireYellow, pal::fireOrange};
    s.bevel = true;
    s.light = pal::fireWhite;
    s.dark = pal::yellowDark;
    s.outline = 1;
    s.outlineColour = pal::fireRed;
    s.rim = 1;
    s.rimColour = pal::bloodDark;
    s.shadowX = 3;
    s.shadowY = 3;
    s.shadowColour = pal::black;
    return s;
}

Style bannerStyle() {
    Style s;
    s.face = Face{2, 4, 1, 2};
    s.bands = {pal::white, pal::paperLight, pal::sandHighlight, pal::sandLight};
    s.bevel = true;
    s.light = pal::white;
    s.dark = pal::sandDark;
    s.outline = 2;
    s.outlineColour = pal::ink;
    s.shadowX = 2;
    s.shadowY = 2;
    s.shadowColour = pal::rockDark;
    return s;
}

// The unit badge at the left end of the status bar: a five-pointed star
// stencilled in olive, its upper-left arms catching the light.
void paintStarBadge(Canvas& bar, int x, int y) {
    bar.pattern(x, y,
                {
                    "......Lo.....",
                    "......Lo.....",
                    ".....LLoo....",
                    ".....LLoo....",
                    "LLLLLLLoooooo",
                    ".LLLLLLooooo.",
                    "..LLLLLoooo..",
                    "...LLLLooo...",
                    "...LLLLooo...",
                    "..LLLL.oooo..",
                    "..LLL...ooo..",
                    ".LLL.....ooo.",
                    ".L.........o.",
                },
                {{'o', pal::oliveDark}, {'L', pal::olive}});
}

}  // namespace

Canvas makeGameOverScreen() {
    Canvas c(320, 240, pal::black);
    paintEmberVignette(c);
    const Style style = gameOverStyle();
    const int y = 120 - letters::styledHeight(style) / 2;
    letters::drawStyledCentred(c, 160, y, "GAME OVER!", style);
    return c;
}

Canvas makeMissionCompleteBanner() {
    Canvas c(230, 40, kSpriteKey);
    const Style style = bannerStyle();
    const int y = (40 - letters::styledHeight(style)) / 2;
    letters::drawStyledCentred(c, 115, y, "MISSION COMPLETE", style);
    return c;
}

Canvas makeHudBar() {
    Canvas c(320, 20, pal::white);
    // A faint rule under the strip separates it from the battlefield below.
    c.fillRect(0, 18, 320, 1, pal::concreteLight);
    c.fillRect(0, 19, 320, 1, pal::concreteDark);
    paintStarBadge(c, 4, 2);
    Style s;
    s.face = Face{1, 2, 1, 1};
    s.bands = {pal::oliveDark};
    s.shadowX = 1;
    s.shadowY = 1;
    s.shadowColour = pal::concreteLight;
    letters::drawStyled(c, 22, 2, "HOLD THE LINE", s);
    // A pair of olive rules trails off the name towards the readouts.
    const int end = 22 + letters::textWidth("HOLD THE LINE", s.face) + 5;
    c.fillRect(end, 6, 136 - end, 1, pal::olive);
    c.fillRect(end, 10, 136 - end, 1, pal::olive);
    return c;
}

}  // namespace art
