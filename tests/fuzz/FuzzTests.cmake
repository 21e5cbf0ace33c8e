# The fuzz targets need clang's libFuzzer, so they are built in a build of
# their own (build/tests/fuzz) with clang++, and each runs in ctest over its
# committed seed corpus and then fuzzes for a few seconds.
find_program(HTL_CLANGXX clang++)
if(HTL_CLANGXX)
  set(fuzz_by_default ON)
else()
  set(fuzz_by_default OFF)
endif()
option(HTL_FUZZ "Build the fuzz targets with clang's libFuzzer and run them briefly in the tests" ${fuzz_by_default})
set(HTL_FUZZ_SECONDS 5 CACHE STRING "How long each fuzz target fuzzes in the tests, after its seed corpus")

# One target per <name>_fuzz.cpp, with its seed corpus in corpus/<name>.
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*_fuzz.cpp)
set(HTL_FUZZ_TARGETS)
foreach(source ${fuzz_sources})
  get_filename_component(name ${source} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name ${name})
  list(APPEND HTL_FUZZ_TARGETS ${name})
endforeach()

if(HTL_FUZZ)
  if(NOT HTL_CLANGXX)
    message(FATAL_ERROR "HTL_FUZZ needs clang++")
  endif()
  include(ExternalProject)
  set(FUZZ_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  ExternalProject_Add(fuzz_targets
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
    BINARY_DIR ${FUZZ_BINARY_DIR}
    CMAKE_ARGS
      -DCMAKE_CXX_COMPILER=${HTL_CLANGXX}
      -DCMAKE_BUILD_TYPE=RelWithDebInfo
      -DHTL_SOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DHTL_EMBEDDED_SOURCE=${EMBEDDED_SOURCE}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    # The embedded pictures and sounds are made by the game's own build.
    DEPENDS holdtheline_core)
  foreach(target ${HTL_FUZZ_TARGETS})
    add_test(NAME fuzz_${target}
      COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/run-fuzzer.sh
        ${FUZZ_BINARY_DIR}/fuzz_${target} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${target} ${HTL_FUZZ_SECONDS})
    set_tests_properties(fuzz_${target} PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/sanitize/lsan.supp"
      TIMEOUT 120)
  endforeach()
endif()
