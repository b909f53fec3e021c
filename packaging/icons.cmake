# The icons, made at build time by vyrex_icongen from the ship model and the palette: the
# hicolor theme's PNGs and SVG under build/icons, and the window icon's pixels as a header.
find_package(PNG REQUIRED)
add_executable(vyrex_icongen tools/icon/make_icon.cpp tools/icon/icon_picture.cpp tools/icon/png_file.cpp
                             tools/icon/ship_view.cpp tools/icon/vector_files.cpp)
target_link_libraries(vyrex_icongen PRIVATE vyrex_runner PNG::PNG)
target_include_directories(vyrex_icongen PRIVATE ${CMAKE_SOURCE_DIR}/src)

set(VYREX_ICON_SIZES 16 32 48 64 128 256 512)
set(VYREX_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(VYREX_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(VYREX_WINDOW_ICON_HEADER ${VYREX_GENERATED_DIR}/window_icon_pixels.h)
set(VYREX_ICON_FILES ${VYREX_ICON_DIR}/hicolor/scalable/apps/vyrex.svg)
foreach(size ${VYREX_ICON_SIZES})
  list(APPEND VYREX_ICON_FILES ${VYREX_ICON_DIR}/hicolor/${size}x${size}/apps/vyrex.png)
endforeach()
add_custom_command(
  OUTPUT ${VYREX_ICON_FILES} ${VYREX_WINDOW_ICON_HEADER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VYREX_GENERATED_DIR}
  COMMAND vyrex_icongen ${CMAKE_SOURCE_DIR}/data ${VYREX_ICON_DIR} ${VYREX_WINDOW_ICON_HEADER} ${VYREX_ICON_SIZES}
  DEPENDS vyrex_icongen ${CMAKE_SOURCE_DIR}/data/nship.3dl ${CMAKE_SOURCE_DIR}/data/pal256.pal
  COMMENT "Drawing the icons from the ship model")
add_custom_target(vyrex_icons ALL DEPENDS ${VYREX_ICON_FILES} ${VYREX_WINDOW_ICON_HEADER})
