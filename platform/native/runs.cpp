// A run's start and end on the handheld and a desktop: nothing to tell, as
// neither ever touches the network (the page sends their games).
#include "platform/system.h"

void runBegins() {}

void runEnded(int32_t) {}
