# The web build's page: the game compiled to WebAssembly, its font in a data
# package beside it, its music beside the page, and a page that shows the
# canvas. Everything lands in build-web/page/, ready for any static web host.

# The embedding tool runs under node at build time, on the real file system;
# its WebAssembly goes inside its script, which node then need not fetch.
target_link_options(embed PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

set(WEB_PAGE_DIR ${CMAKE_CURRENT_BINARY_DIR}/page)
set_target_properties(holdtheline PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${WEB_PAGE_DIR})
set(WEB_SHELL ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html)
set_property(TARGET holdtheline APPEND PROPERTY LINK_DEPENDS ${WEB_SHELL})
target_link_options(holdtheline PRIVATE
  # The screens and the mission wait in loops of their own; asyncify lets
  # each wait hand the browser its turn.
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sMINIFY_HTML=0
  -lidbfs.js
  # The page's buttons and the music's arrival call in here; nothing in the
  # game calls them.
  -Wl,--undefined=pressPageButton
  -Wl,--undefined=saveThisGame
  -Wl,--undefined=loadArrivedMusic
  "SHELL:--shell-file ${WEB_SHELL}"
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/data/comic.ttf@/comic.ttf")
# Built for size, with link-time optimisation: the WebAssembly is 14 KB
# smaller gzipped than at -O3, and a mission frame's script time is the same
# within what the build machine lets one measure (tests/web/frame_cost.py).
target_compile_options(holdtheline_core PRIVATE -Oz -flto)
target_compile_options(holdtheline PRIVATE -Oz -flto)
target_link_options(holdtheline PRIVATE -Oz -flto)
# The pictures' decoder, built from emscripten's own copy of stb_image (its
# warnings are its own).
set_source_files_properties(platform/web/pictureDecoder.cpp PROPERTIES
  INCLUDE_DIRECTORIES ${EMSCRIPTEN_ROOT_PATH}/third_party COMPILE_OPTIONS -w)
# Every pixel of a mission frame passes through the composition's loop, once
# a frame: that file alone is built for speed.
set_source_files_properties(platform/web/composition.cpp PROPERTIES COMPILE_OPTIONS -O3)
# The page's scripts around the canvas (page.js), and the board of best
# scores it talks to (its view in scores.js, the sending of games in
# sending.js): the page's own address unless the build names another
# (tools/build-web.sh --board URL). The address goes into a script, so it is
# a plain http(s) address or nothing.
set(HTL_BOARD_ADDRESS "" CACHE STRING "The board of best scores the page talks to (empty: the page's own address)")
if(NOT HTL_BOARD_ADDRESS STREQUAL "" AND NOT HTL_BOARD_ADDRESS MATCHES "^https?://[A-Za-z0-9.:-]+(/[A-Za-z0-9._~/-]*)?$")
  message(FATAL_ERROR "HTL_BOARD_ADDRESS must be an http:// or https:// address, without a query: ${HTL_BOARD_ADDRESS}")
endif()
# They are copied in after each link, and a change to any (or to the
# board's address) links again, so that the service worker written after
# them lists what the page now holds.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/scores.js.in ${CMAKE_CURRENT_BINARY_DIR}/scores.js @ONLY)
add_custom_command(TARGET holdtheline POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/web/page.js ${WEB_PAGE_DIR}/page.js
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/web/sending.js ${WEB_PAGE_DIR}/sending.js
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_BINARY_DIR}/scores.js ${WEB_PAGE_DIR}/scores.js)
set_property(TARGET holdtheline APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/web/page.js ${CMAKE_CURRENT_SOURCE_DIR}/web/sending.js
  ${CMAKE_CURRENT_BINARY_DIR}/scores.js)
# The tab's icon, so the page asks for nothing it does not have.
add_custom_command(TARGET holdtheline POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/data/icons/holdtheline-32.png
          ${WEB_PAGE_DIR}/icon.png)

# The music beside the page, fetched once the game has started. Installable
# and offline: the web app's manifest and its icons, and a service worker
# that keeps the page's files, written last, over them all.
add_custom_command(TARGET holdtheline POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_PAGE_DIR}/music
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/data/music/pista2.ogg
          ${WEB_PAGE_DIR}/music/pista2.ogg
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/data/icons/holdtheline-192.png
          ${WEB_PAGE_DIR}/icon-192.png
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/data/icons/holdtheline-512.png
          ${WEB_PAGE_DIR}/icon-512.png
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest
          ${WEB_PAGE_DIR}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${WEB_PAGE_DIR} -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/web/serviceWorker.js.in
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/webOffline.cmake)
set_property(TARGET holdtheline APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_CURRENT_SOURCE_DIR}/web/serviceWorker.js.in
  ${CMAKE_CURRENT_SOURCE_DIR}/cmake/webOffline.cmake)
