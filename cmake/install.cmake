# Installing the desktop build as Debian games are installed:
#   cmake --install build --prefix P   the game, its data, menu entry, icons,
#                                       AppStream data, man page, README and docs
#   cpack -G DEB (in build/)            a .deb whose dependencies come from
#                                       the libraries the game links
# Debian names the documentation folder after the package.
set(CMAKE_INSTALL_DOCDIR share/doc/holdtheline)
include(GNUInstallDirs)

if(HTL_HANDHELD)
  return()
endif()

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

set(CPACK_PACKAGE_NAME holdtheline)
set(CPACK_PACKAGE_VENDOR "Hold the Line developers")
set(CPACK_PACKAGE_CONTACT "Hold the Line developers <holdtheline@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small 2-D shooting game: hold the base")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "small 2-D shooting game: hold the base
 Move a crosshair over a desert battlefield and shoot the soldiers, the jeep
 and the tank before they cross your base line, for four missions.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies are read off the libraries the game links, never listed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
