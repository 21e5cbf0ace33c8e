#include "graphics/text.h"

TTF_Font* smallFont = nullptr;
TTF_Font* largeFont = nullptr;
