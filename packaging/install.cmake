# What `cmake --install` and the package put where: the programs, the shipped data, the documents
# a reader needs, and for the window program its desktop entry, icons, AppStream metadata and
# manual pages.
file(GLOB VYREX_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)

# An uninstalled build finds its data the way an unpacked copy would: in data/ beside the program.
set(VYREX_STAGED_DATA)
foreach(file ${VYREX_DATA_FILES})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_BINARY_DIR}/data/${name}
    DEPENDS ${file})
  list(APPEND VYREX_STAGED_DATA ${CMAKE_BINARY_DIR}/data/${name})
endforeach()
add_custom_target(vyrex_staged_data ALL DEPENDS ${VYREX_STAGED_DATA})

set(VYREX_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(VYREX_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# Who and where the game is published from. Placeholders under the reserved .example names
# until the project has a home of its own: the screenshots of docs/images are expected under
# VYREX_HOMEPAGE/images.
set(VYREX_MAINTAINER "Vyrex Flight 3d team <team@vyrexflight.example>" CACHE STRING
    "Maintainer named in the package and its change log")
set(VYREX_HOMEPAGE "https://vyrexflight.example" CACHE STRING "The game's home page, without a closing slash")
set(VYREX_APPSTREAM_ID "example.vyrexflight.vyrex" CACHE STRING "AppStream component id, reverse-DNS")

# Manual pages, the change log and the documents are shipped compressed, as Debian's policy asks;
# -n keeps the bytes the same from one build to the next.
function(vyrex_gzip source target)
  add_custom_command(OUTPUT ${target}
    COMMAND gzip -9n -c ${source} > ${target}
    DEPENDS ${source} VERBATIM)
endfunction()

# Mended: every folder the install makes is open to all whatever the installer's umask: a package built
# under umask 077 would otherwise hide the game's data from every player but root.
set(VYREX_INSTALL_FOLDERS ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/${VYREX_SHIPPED_DATA_SUBDIR}
    ${CMAKE_INSTALL_DOCDIR} ${CMAKE_INSTALL_MANDIR}/man6)
if(VYREX_BUILD_SDL)
  list(APPEND VYREX_INSTALL_FOLDERS ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/icons
       ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
install(CODE "set(vyrex_folders \"${VYREX_INSTALL_FOLDERS}\")")
install(SCRIPT ${VYREX_PACKAGING_DIR}/make_folders.cmake)

set(VYREX_MAN_PAGES vyrex-headless.6 vyrex-check.6)
if(VYREX_BUILD_SDL)
  list(APPEND VYREX_MAN_PAGES vyrex.6)
endif()
set(VYREX_COMPRESSED)
foreach(page ${VYREX_MAN_PAGES})
  configure_file(${VYREX_PACKAGING_DIR}/${page}.in ${VYREX_PACKAGING_OUT}/${page} @ONLY)
  vyrex_gzip(${VYREX_PACKAGING_OUT}/${page} ${VYREX_PACKAGING_OUT}/${page}.gz)
  list(APPEND VYREX_COMPRESSED ${VYREX_PACKAGING_OUT}/${page}.gz)
  install(FILES ${VYREX_PACKAGING_OUT}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
# The change log is written from the history of releases read before project().
vyrex_write_changelog(VYREX_RELEASE "${VYREX_MAINTAINER}" ${VYREX_PACKAGING_OUT}/changelog)
vyrex_gzip(${VYREX_PACKAGING_OUT}/changelog ${VYREX_PACKAGING_OUT}/changelog.gz)
list(APPEND VYREX_COMPRESSED ${VYREX_PACKAGING_OUT}/changelog.gz)
set(VYREX_DOCS ${VYREX_PACKAGING_DIR}/copyright ${VYREX_PACKAGING_OUT}/changelog.gz)
# Decided: what a reader of the installed game needs besides the manual pages: the README, the console's
# guide, the maker's guide to the level files and the list of kept quirks and mends.
foreach(doc README.md docs/console.md docs/levels.md docs/quirks.md)
  get_filename_component(name ${doc} NAME)
  vyrex_gzip(${CMAKE_SOURCE_DIR}/${doc} ${VYREX_PACKAGING_OUT}/${name}.gz)
  list(APPEND VYREX_COMPRESSED ${VYREX_PACKAGING_OUT}/${name}.gz)
  list(APPEND VYREX_DOCS ${VYREX_PACKAGING_OUT}/${name}.gz)
endforeach()
add_custom_target(vyrex_compressed_docs ALL DEPENDS ${VYREX_COMPRESSED})

install(TARGETS vyrex-headless vyrex-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Mended: the shipped data has a folder of its own, never the play folder a ~/.local install would share.
install(FILES ${VYREX_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/${VYREX_SHIPPED_DATA_SUBDIR})
install(FILES ${VYREX_DOCS} DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(VYREX_BUILD_SDL)
  install(TARGETS vyrex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${VYREX_PACKAGING_DIR}/vyrex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(DIRECTORY ${VYREX_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  # AppStream finds the metadata by its component id.
  set(VYREX_METAINFO ${VYREX_PACKAGING_OUT}/${VYREX_APPSTREAM_ID}.metainfo.xml)
  vyrex_appstream_releases(VYREX_RELEASE VYREX_APPSTREAM_RELEASES)
  configure_file(${VYREX_PACKAGING_DIR}/vyrex.metainfo.xml.in ${VYREX_METAINFO} @ONLY)
  install(FILES ${VYREX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
