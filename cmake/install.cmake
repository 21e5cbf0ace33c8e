# Installing the desktop build as Debian games are installed:
#   cmake --install build --prefix P   the game, its data, menu entry, icons,
#                                       AppStream data, man page, README and docs
#   cpack -G DEB (in build/)            a .deb whose dependencies come from
#                                       the libraries the game links, laid out
#                                       as Debian lays out a game, that lintian
#                                       passes (cmake/debianPackage.cmake)
# Debian names the documentation folder after the package.
set(CMAKE_INSTALL_DOCDIR share/doc/holdtheline)
include(GNUInstallDirs)

if(HTL_HANDHELD)
  return()
endif()

# The game and the board are packaged apart: the board is a server, not a
# game, and brings libraries a player has no need of. Everything not marked
# as the board's is the game's.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
set(APP_ID io.github.holdtheline.HoldTheLine)
install(TARGETS holdtheline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game finds its data at ../share/holdtheline beside its bin/ folder.
install(FILES data/comic.ttf data/comic.ttf.LICENSE.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/holdtheline)
install(FILES data/music/pista2.ogg DESTINATION ${CMAKE_INSTALL_DATADIR}/holdtheline/music)
install(FILES data/desktop/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/desktop/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/desktop/holdtheline.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README's links lead into docs/, kept beside it.
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
foreach(size 16 32 48 64 128 256)
  install(FILES data/icons/holdtheline-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME holdtheline.png)
endforeach()

# Who answers for the package, in its control file, copyright file and
# changelog. The project's app ID places it at holdtheline.github.io.
set(HTL_MAINTAINER "Hold the Line developers <maintainers@holdtheline.github.io>")

# The copyright file, in Debian's machine-readable format, carries the font's
# licence from the text kept beside the font, each line indented and each
# empty line a lone dot as the format wants.
file(STRINGS data/comic.ttf.LICENSE.txt font_licence_lines)
set(HTL_OFL_TEXT "")
set(in_licence FALSE)
foreach(line IN LISTS font_licence_lines)
  if(line MATCHES "^SIL OPEN FONT LICENSE")
    set(in_licence TRUE)
  endif()
  if(in_licence)
    if(line STREQUAL "")
      string(APPEND HTL_OFL_TEXT " .\n")
    else()
      string(APPEND HTL_OFL_TEXT " ${line}\n")
    endif()
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" HTL_OFL_TEXT "${HTL_OFL_TEXT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/data/comic.ttf.LICENSE.txt)
configure_file(data/debian/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright data/debian/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Each Debian package keeps both in a folder of its own name.
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright data/debian/changelog
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/holdtheline-board COMPONENT board)

set(CPACK_PACKAGE_NAME holdtheline)
set(CPACK_PACKAGE_VENDOR "Hold the Line developers")
set(CPACK_PACKAGE_CONTACT "${HTL_MAINTAINER}")
# One package for each component. Each description's first line is its
# package's synopsis; no CPACK_PACKAGE_DESCRIPTION_SUMMARY is set, as CPack
# would put that same line above both.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME holdtheline)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_DESCRIPTION "small 2-D shooting game: hold the base
Move a crosshair over a desert battlefield and shoot the soldiers, the jeep
and the tank before they cross your base line, for four missions.")
set(CPACK_DEBIAN_BOARD_PACKAGE_NAME holdtheline-board)
set(CPACK_DEBIAN_BOARD_PACKAGE_SECTION net)
set(CPACK_DEBIAN_BOARD_DESCRIPTION "board of best scores for Hold the Line
A server that every device playing Hold the Line can send its recorded
games to. It plays each game back by the game's rules and enters the best
total that check reached, never a score it is told; anyone can fetch the
game behind an entry and watch it. It keeps the board in SQLite or in a
PostgreSQL database shared by several machines.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies are read off the libraries the game links, never listed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# The staged trees become Debian packages' once staged: the game in
# /usr/games, manual pages and changelogs compressed. A plain cmake --install
# keeps bin/, on the player's PATH.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debianPackage.cmake)
include(CPack)
