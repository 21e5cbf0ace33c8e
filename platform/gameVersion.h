// The game's version as its build names it (the CMake project's version); a
// build that does not say, like the fuzz targets', is "unknown".
#pragma once

#ifndef HTL_VERSION
#define HTL_VERSION "unknown"
#endif

constexpr const char* gameVersion = HTL_VERSION;
