// Which detail fills each free cell of the tile sheet.
#pragma once

#include "canvas.h"

namespace art::tiles {

// The index-th free cell of sheet row `row` (counting only the cells that
// no map uses), drawn from that row's families of variants.
Canvas fillerCell(int row, int index);

}  // namespace art::tiles
