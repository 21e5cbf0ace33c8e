// The sheet's free cells, grouped by theme one sheet row at a time: each
// row lists runs of one family, so related variants sit side by side.
#include "tiles_fill.h"

#include <vector>

#include "tiles_common.h"

namespace art::tiles {

namespace {

struct Run {
    Canvas (*make)(int);
    int count;
    int first;  // the variant the run starts from
};

// Pieces that join up are numbered by their links, 1 to 15.
constexpr int kAllJoins = 15;

const std::vector<Run>& rowRuns(int row) {
    static const std::vector<Run> kRows[kSheetRows] = {
        {{pebbleCell, 12, 0}, {driftCell, 12, 0}, {twigCell, 12, 1}},
        {{bushCell, 13, 1}, {shrubCell, 13, 0}, {grassCell, 13, 0}},
        {{crackCell, 12, 0}, {rippleCell, 12, 0}, {gravelCell, 12, 0}},
        {{craterCell, 10, 0}, {tyreTrackCell, 16, 0}, {debrisCell, 16, 0}},
        {{rockCell, 21, 0}, {boulderCell, 16, 0}},
        {{roadCell, kAllJoins, 1}, {trenchCell, kAllJoins, 1}, {scorchCell, 12, 0}},
        {{sandbagWallCell, kAllJoins, 1}, {emplacementCell, 4, 0}, {fenceCell, kAllJoins, 1},
         {tankTrapCell, 11, 0}},
        {{wireCell, kAllJoins, 1}, {crateCell, 15, 0}, {drumCell, 15, 0}},
        {{suppliesCell, 12, 0}, {crateCell, 10, 15}, {drumCell, 10, 15}, {wadiCell, 13, 1}},
        {{wadiCell, 2, 14}, {rockCell, 15, 21}, {boulderCell, 8, 16}, {driftCell, 8, 12},
         {pebbleCell, 8, 12}},
    };
    return kRows[row];
}

}  // namespace

Canvas fillerCell(int row, int index) {
    int skip = index;
    for (const Run& run : rowRuns(row)) {
        if (skip < run.count) return run.make(run.first + skip);
        skip -= run.count;
    }
    // Past the end of the row's runs: plain ground with a few pebbles.
    return pebbleCell(100 + index);
}

}  // namespace art::tiles
