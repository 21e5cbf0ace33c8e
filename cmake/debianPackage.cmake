# Run by cpack -G DEB on the staged trees, one for each package, before they
# are packed: what Debian asks of a game's package and a plain install has no
# need of.
#  - The game's program goes in /usr/games. It still finds its data, as
#    ../share/holdtheline beside its folder is /usr/share/holdtheline either
#    way. The board is a server, not a game, and stays in /usr/bin.
#  - Manual pages and changelogs are compressed with gzip -9n: no name, no
#    time stamp, so the same tree always packs to the same bytes.
find_program(GZIP gzip REQUIRED)
file(GLOB components LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(component IN LISTS components)
  set(root "${component}${CPACK_PACKAGING_INSTALL_PREFIX}")
  if(EXISTS "${root}/bin/holdtheline")
    file(MAKE_DIRECTORY "${root}/games")
    file(RENAME "${root}/bin/holdtheline" "${root}/games/holdtheline")
    file(GLOB left "${root}/bin/*")
    if(NOT left)
      file(REMOVE_RECURSE "${root}/bin")
    endif()
  endif()
  file(GLOB_RECURSE compressed "${root}/share/man/*" "${root}/share/doc/*/changelog")
  foreach(file IN LISTS compressed)
    if(NOT file MATCHES "\\.gz$")
      execute_process(COMMAND "${GZIP}" -9nf "${file}" RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip could not compress ${file}")
      endif()
    endif()
  endforeach()
endforeach()
if(NOT EXISTS "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/game${CPACK_PACKAGING_INSTALL_PREFIX}/games/holdtheline")
  message(FATAL_ERROR "the game's package has no ${CPACK_PACKAGING_INSTALL_PREFIX}/games/holdtheline")
endif()
