# The web page: vyrex for the browser linked with the page's scripts and the shipped data, then
# gathered with index.html, its service worker, manifest and icons into one folder that any static
# web server can serve.
set(VYREX_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder that receives the web page")
# The icons are drawn by vyrex_icongen, which needs libpng and so a native build (bash tools/web makes one).
set(VYREX_WEB_ICONS "" CACHE PATH "Icon folder of a native build (its build/icons), for the page's icons")
if(NOT EXISTS "${VYREX_WEB_ICONS}/hicolor/512x512/apps/vyrex.png")
  message(FATAL_ERROR "The web page takes its icons from a native build's icons folder: set VYREX_WEB_ICONS "
                      "to one (bash tools/web does)")
endif()
set(VYREX_PAGE ${CMAKE_CURRENT_LIST_DIR}/page)
# A module of one function that makes a vector: where the browser validates it, the page runs the
# build with WebAssembly's vector instructions (offline.js, sw.js), else the plain one.
set(VYREX_SIMD_PROBE "0,97,115,109,1,0,0,0,1,5,1,96,0,1,123,3,2,1,0,10,8,1,6,0,65,0,253,17,11")
# offline.js comes before all else, the data package's download too, as it names the build's files;
# then the fault screen, which catches what fails in the others.
set(VYREX_PAGE_FIRST ${CMAKE_BINARY_DIR}/page/offline.js)
configure_file(${VYREX_PAGE}/offline.js ${VYREX_PAGE_FIRST} @ONLY)
set(VYREX_PAGE_SCRIPTS fault_screen.js load_progress.js page.js frame_clock.js picture_scaling.js touch_controls.js
    folder_store.js storage_lock.js folder_sync.js folder_archive.js play_folder.js level_upload.js player_bar.js
    recording.js footer_keys.js fullscreen.js test_mode.js)
list(TRANSFORM VYREX_PAGE_SCRIPTS PREPEND ${VYREX_PAGE}/)
file(GLOB VYREX_SHIPPED_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
file(GLOB VYREX_BROWSER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/browser/*.cpp)

# The page's program with the scaling given, built in folder. Both builds take the one name, so
# their JavaScript is the same and runs either's code.
function(vyrex_page target scaling folder)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/src/app/web_main.cpp ${CMAKE_SOURCE_DIR}/src/app/page_player.cpp
    ${CMAKE_SOURCE_DIR}/src/app/page_levels.cpp ${CMAKE_SOURCE_DIR}/src/app/page_recording.cpp ${VYREX_BROWSER_SOURCES})
  target_link_libraries(${target} PRIVATE vyrex_web_host ${scaling} vyrex_runner vyrex_new_levels)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  # The game's loops wait at the page flip and in the key wait; Asyncify lets the browser run there.
  # The touch controls call the host with strings through ccall.
  target_link_options(${target} PRIVATE -sASYNCIFY -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=ccall
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/shipped" "SHELL:--extern-pre-js ${VYREX_PAGE_FIRST}")
  foreach(script ${VYREX_PAGE_SCRIPTS})
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${script}")
  endforeach()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME vyrex RUNTIME_OUTPUT_DIRECTORY ${folder}
    LINK_DEPENDS "${VYREX_PAGE_FIRST};${VYREX_PAGE_SCRIPTS};${VYREX_SHIPPED_DATA}")
endfunction()
vyrex_page(vyrex-web vyrex_sharp_scaling ${CMAKE_BINARY_DIR})
vyrex_page(vyrex-web-simd vyrex_sharp_scaling_simd ${CMAKE_BINARY_DIR}/simd)

# The icons the page shows and the manifest names, as the desktop has them.
set(VYREX_PAGE_ICON_SIZES 32 128 256 512)
set(VYREX_PAGE_ICONS ${VYREX_WEB_ICONS}/hicolor/scalable/apps/vyrex.svg)
set(VYREX_SITE_ICONS icons/vyrex.svg)
foreach(size ${VYREX_PAGE_ICON_SIZES})
  list(APPEND VYREX_PAGE_ICONS ${VYREX_WEB_ICONS}/hicolor/${size}x${size}/apps/vyrex.png)
  list(APPEND VYREX_SITE_ICONS icons/vyrex-${size}.png)
endforeach()
set(VYREX_ICON_COPIES "")
foreach(from to IN ZIP_LISTS VYREX_PAGE_ICONS VYREX_SITE_ICONS)
  list(APPEND VYREX_ICON_COPIES COMMAND ${CMAKE_COMMAND} -E copy ${from} ${VYREX_WEB_SITE}/${to})
endforeach()

# Mended: the folder may be any the builder names, so only the page's own files in it are replaced; an
# earlier page is removed file by file first, so none of it outlives a failed copy.
set(VYREX_BUILT_PAGE vyrex.js vyrex.wasm vyrex.data)
list(TRANSFORM VYREX_BUILT_PAGE PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE VYREX_BUILT_FILES)
set(VYREX_SITE_FILES ${VYREX_BUILT_PAGE} vyrex-simd.wasm index.html sw.js manifest.webmanifest ${VYREX_SITE_ICONS})
list(TRANSFORM VYREX_SITE_FILES PREPEND ${VYREX_WEB_SITE}/)
set(VYREX_PAGE_TEMPLATES ${VYREX_PAGE}/index.html ${VYREX_PAGE}/sw.js ${VYREX_PAGE}/manifest.webmanifest.in)
add_custom_command(OUTPUT ${VYREX_WEB_SITE}/index.html
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VYREX_SITE_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VYREX_WEB_SITE}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${VYREX_BUILT_FILES} ${VYREX_WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/simd/vyrex.wasm ${VYREX_WEB_SITE}/vyrex-simd.wasm
  ${VYREX_ICON_COPIES}
  COMMAND ${CMAKE_COMMAND} -DSITE=${VYREX_WEB_SITE} -DPAGE=${VYREX_PAGE} -DSIMD_JS=${CMAKE_BINARY_DIR}/simd/vyrex.js
          -DSIMD_PROBE=${VYREX_SIMD_PROBE} -P ${CMAKE_CURRENT_LIST_DIR}/stamp_site.cmake
  DEPENDS vyrex-web vyrex-web-simd ${VYREX_PAGE_TEMPLATES} ${VYREX_PAGE_ICONS}
          ${CMAKE_CURRENT_LIST_DIR}/stamp_site.cmake
  COMMENT "Gathering the web page in ${VYREX_WEB_SITE}")
add_custom_target(vyrex_site ALL DEPENDS ${VYREX_WEB_SITE}/index.html)
