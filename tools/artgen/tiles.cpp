#include "images.h"
#include "palette.h"

namespace art {

Canvas makeTileSheet() { return Canvas(720, 160, pal::sand); }

}  // namespace art
