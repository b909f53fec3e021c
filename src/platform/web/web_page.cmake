# The web page: vyrex for the browser linked with the page's scripts and the shipped data, then
# gathered with index.html into one folder that any static web server can serve.
set(VYREX_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder that receives the web page")
set(VYREX_PAGE ${CMAKE_CURRENT_LIST_DIR}/page)
set(VYREX_PAGE_SCRIPTS ${VYREX_PAGE}/page.js ${VYREX_PAGE}/picture_scaling.js ${VYREX_PAGE}/touch_controls.js
  ${VYREX_PAGE}/play_folder.js ${VYREX_PAGE}/test_mode.js)
file(GLOB VYREX_SHIPPED_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)

file(GLOB VYREX_BROWSER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/browser/*.cpp)
add_executable(vyrex-web ${CMAKE_SOURCE_DIR}/src/app/web_main.cpp ${VYREX_BROWSER_SOURCES})
target_link_libraries(vyrex-web PRIVATE vyrex_web_host vyrex_runner)
target_include_directories(vyrex-web PRIVATE ${CMAKE_SOURCE_DIR}/src)
# The game's loops wait at the page flip and in the key wait; Asyncify lets the browser run there.
# The touch controls call the host with strings through ccall.
target_link_options(vyrex-web PRIVATE -sASYNCIFY -sENVIRONMENT=web -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/shipped")
foreach(script ${VYREX_PAGE_SCRIPTS})
  target_link_options(vyrex-web PRIVATE "SHELL:--pre-js ${script}")
endforeach()
set_target_properties(vyrex-web PROPERTIES OUTPUT_NAME vyrex
  LINK_DEPENDS "${VYREX_PAGE_SCRIPTS};${VYREX_SHIPPED_DATA}")

# The folder may be any the builder names, so only the page's own files in it are replaced; an
# earlier page is removed file by file first, so none of it outlives a failed copy.
set(VYREX_BUILT_PAGE vyrex.js vyrex.wasm vyrex.data)
list(TRANSFORM VYREX_BUILT_PAGE PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE VYREX_BUILT_FILES)
set(VYREX_SITE_FILES ${VYREX_BUILT_PAGE} index.html)
list(TRANSFORM VYREX_SITE_FILES PREPEND ${VYREX_WEB_SITE}/)
add_custom_command(OUTPUT ${VYREX_WEB_SITE}/index.html
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VYREX_SITE_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VYREX_WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${VYREX_BUILT_FILES} ${VYREX_PAGE}/index.html ${VYREX_WEB_SITE}
  DEPENDS vyrex-web ${VYREX_PAGE}/index.html
  COMMENT "Gathering the web page in ${VYREX_WEB_SITE}")
add_custom_target(vyrex_site ALL DEPENDS ${VYREX_WEB_SITE}/index.html)
