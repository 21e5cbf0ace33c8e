// Counts every heap allocation the program makes, through malloc, calloc and
// realloc, whoever asks: the game, SDL or the standard library.
#pragma once

#include <cstdint>

uint64_t heapAllocations();
