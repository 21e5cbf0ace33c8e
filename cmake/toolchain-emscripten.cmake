# The web build: Debian's emscripten, called through small wrappers that give
# it the NODE_PATH it needs to find its JavaScript modules.
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-emscripten.cmake
set(CMAKE_C_COMPILER ${CMAKE_CURRENT_LIST_DIR}/../tools/web/emcc CACHE FILEPATH "emcc with its modules")
set(CMAKE_CXX_COMPILER ${CMAKE_CURRENT_LIST_DIR}/../tools/web/em++ CACHE FILEPATH "em++ with its modules")
set(ENV{NODE_PATH} /usr/share/nodejs)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
