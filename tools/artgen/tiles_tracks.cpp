// Tracks left in the sand: jeep tyre and tank track marks that run on from
// cell to cell (straights, bends, a crossing and a trail that peters out).
#include <cmath>

#include "palette.h"
#include "tiles_common.h"

namespace art::tiles {

namespace {

constexpr double kMid = 7.5;
constexpr double kPi = 3.14159265358979;

struct PathPoint {
    double x, y, dx, dy;
};

// The centre line of the tracks for one shape, t from 0 to 1. Straights run
// edge to edge through the middle; bends are quarter ellipses from one edge
// midpoint to the next, so every piece meets its neighbours.
PathPoint pathAt(int shape, double t) {
    switch (shape) {
        case 0: return {-1 + 18 * t, kMid, 1, 0};
        case 1: return {kMid, -1 + 18 * t, 0, 1};
        default: break;
    }
    // Bends: the corner the bend curls around.
    const double cx = (shape == 3 || shape == 5) ? 16 : 0, cy = (shape == 2 || shape == 5) ? 16 : 0;
    const double sx = cx == 0 ? 1 : -1, sy = cy == 0 ? 1 : -1;
    const double rx = std::fabs(kMid - cx), ry = std::fabs(kMid - cy);
    const double a = t * kPi / 2;
    return {cx + sx * rx * std::cos(a), cy + sy * ry * std::sin(a), -sx * rx * std::sin(a),
            sy * ry * std::cos(a)};
}

// Paints one pair of ruts along a shape, from t = 0 to `end`, fading out
// over the last stretch when the trail stops in this cell.
void drawTracks(Canvas& c, int shape, bool tank, double end) {
    const double gauge = tank ? 4.5 : 3.0, width = tank ? 2.0 : 1.0;
    double travelled = 0;
    PathPoint last = pathAt(shape, 0);
    for (double t = 0; t <= end; t += 0.004) {
        const PathPoint p = pathAt(shape, t);
        travelled += std::hypot(p.x - last.x, p.y - last.y);
        last = p;
        const double len = std::hypot(p.dx, p.dy), nx = -p.dy / len, ny = p.dx / len;
        const bool fading = end < 1 && t > end - 0.25;
        // Tread marks: on straights counted from the cell edge, so they keep
        // step with the next cell; on bends by the distance travelled.
        const double run = shape == 0 ? p.x : shape == 1 ? p.y : travelled;
        const bool bar = static_cast<int>(std::floor(run / (tank ? 2.0 : 1.0))) % 2 == 0;
        for (int side : {-1, 1})
            for (double o = -width / 2; o <= width / 2; o += 0.5) {
                const double off = side * gauge + o;
                const int x = static_cast<int>(std::floor(p.x + nx * off)),
                          y = static_cast<int>(std::floor(p.y + ny * off));
                if (!c.inside(x, y)) continue;
                Rgb colour = bar ? pal::sandShadow : pal::sandDark;
                if (fading) colour = bar ? pal::sandDark : pal::sandGrainDark;
                c.set(x, y, colour);
            }
    }
}

}  // namespace

// Shapes: straight across, straight down, four bends, a dead end and a
// crossing; first for a jeep's narrow tyres, then for a tank's tracks.
Canvas tyreTrackCell(int variant) {
    Canvas c = groundCell();
    const bool tank = (variant / 8) % 2 == 1;
    const int shape = variant % 8;
    if (shape < 6) drawTracks(c, shape, tank, 1.0);
    else if (shape == 6) drawTracks(c, 0, tank, 0.6);
    else {
        drawTracks(c, 0, tank, 1.0);
        drawTracks(c, 1, tank, 1.0);
    }
    return c;
}

}  // namespace art::tiles
