# What `cmake --install` and the package put where: the programs, the shipped data, and for the
# window program its desktop entry, icons, AppStream metadata and manual pages.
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

# The weekday and month names of the release date, for the change log's RFC 2822 date.
function(vyrex_rfc2822_date iso out)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" unused ${iso})
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  # Sakamoto's method: 0 is Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  if(m LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR i "${m} - 1")
  list(GET offsets ${i} offset)
  math(EXPR w "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${w} day)
  list(GET months ${i} month)
  set(${out} "${day}, ${CMAKE_MATCH_3} ${month} ${CMAKE_MATCH_1} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
vyrex_rfc2822_date(${VYREX_RELEASE_DATE} VYREX_RELEASE_DATE_RFC2822)

# Who and where the game is published from. Placeholders under the reserved .example names
# until the project has a home of its own: the screenshots of docs/images are expected under
# VYREX_HOMEPAGE/images.
set(VYREX_MAINTAINER "Vyrex Flight 3d team <team@vyrexflight.example>" CACHE STRING
    "Maintainer named in the package and its change log")
set(VYREX_HOMEPAGE "https://vyrexflight.example" CACHE STRING "The game's home page, without a closing slash")
set(VYREX_APPSTREAM_ID "example.vyrexflight.vyrex" CACHE STRING "AppStream component id, reverse-DNS")

# Manual pages and change log are shipped compressed, as Debian's policy asks; -n keeps the
# bytes the same from one build to the next.
function(vyrex_gzip source target)
  add_custom_command(OUTPUT ${target}
    COMMAND gzip -9n -c ${source} > ${target}
    DEPENDS ${source} VERBATIM)
endfunction()

set(VYREX_MAN_PAGES vyrex-headless.6)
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
configure_file(${VYREX_PACKAGING_DIR}/changelog.in ${VYREX_PACKAGING_OUT}/changelog @ONLY)
vyrex_gzip(${VYREX_PACKAGING_OUT}/changelog ${VYREX_PACKAGING_OUT}/changelog.gz)
list(APPEND VYREX_COMPRESSED ${VYREX_PACKAGING_OUT}/changelog.gz)
add_custom_target(vyrex_compressed_docs ALL DEPENDS ${VYREX_COMPRESSED})

install(TARGETS vyrex-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VYREX_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/vyrex)
install(FILES ${VYREX_PACKAGING_DIR}/copyright ${VYREX_PACKAGING_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(VYREX_BUILD_SDL)
  install(TARGETS vyrex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${VYREX_PACKAGING_DIR}/vyrex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(DIRECTORY ${VYREX_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  # AppStream finds the metadata by its component id.
  set(VYREX_METAINFO ${VYREX_PACKAGING_OUT}/${VYREX_APPSTREAM_ID}.metainfo.xml)
  configure_file(${VYREX_PACKAGING_DIR}/vyrex.metainfo.xml.in ${VYREX_METAINFO} @ONLY)
  install(FILES ${VYREX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
