#include "sounds.h"

namespace snd {

Wave makeMusic() {
    Wave w;
    w.rate = 22050;
    w.channels = 2;
    w.samples.assign(static_cast<size_t>(sampleCount(48.0, 22050)) * 2, 0.0);
    return w;
}

}  // namespace snd
