# Names the gathered web page's build: run as cmake -DSITE=FOLDER -DPAGE=FOLDER -DSIMD_JS=FILE -DSIMD_PROBE=BYTES
# -P stamp_site.cmake once the built files and icons are in SITE, it writes index.html, sw.js and
# manifest.webmanifest from PAGE's templates with the build's name, a hash of every file the page is
# made of, once it has found the vector build's JavaScript (SIMD_JS) the same as the page's.
cmake_minimum_required(VERSION 3.22)
foreach(required SITE PAGE SIMD_JS SIMD_PROBE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "stamp_site.cmake needs -D${required}=FOLDER")
  endif()
endforeach()

# The page's JavaScript runs the vector build's code only where the two builds' scripts are the
# same but for their data package's path in the build (the vector build's is in a folder of its
# own; the page has the plain build's package) and its random name, which only a cache of it reads.
function(script_of file result)
  file(READ ${file} script)
  string(REGEX REPLACE "\"package_uuid\":\"[-0-9a-f]*\"" "" script "${script}")
  string(REPLACE "simd/vyrex.data" "vyrex.data" script "${script}")
  set(${result} "${script}" PARENT_SCOPE)
endfunction()
script_of(${SITE}/vyrex.js page_script)
script_of(${SIMD_JS} simd_script)
if(NOT page_script STREQUAL simd_script)
  message(FATAL_ERROR "${SIMD_JS} differs from the page's vyrex.js: the vector build cannot run under it")
endif()

file(GLOB icons RELATIVE ${SITE} ${SITE}/icons/*)
list(SORT icons)
set(made_of vyrex.js vyrex.wasm vyrex-simd.wasm vyrex.data ${icons})
set(sources ${PAGE}/index.html ${PAGE}/sw.js ${PAGE}/manifest.webmanifest.in)
set(listing "")
foreach(file ${made_of})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND listing "${file} ${hash}\n")
endforeach()
foreach(file ${sources})
  file(SHA256 ${file} hash)
  get_filename_component(name ${file} NAME)
  string(APPEND listing "template ${name} ${hash}\n")
endforeach()
string(SHA256 whole "${listing}")
string(SUBSTRING ${whole} 0 16 VYREX_BUILD)

# The bytes the loading bar counts: the code and the data.
file(SIZE ${SITE}/vyrex.wasm code_bytes)
file(SIZE ${SITE}/vyrex-simd.wasm simd_code_bytes)
file(SIZE ${SITE}/vyrex.data data_bytes)
math(EXPR VYREX_PAGE_BYTES "${code_bytes} + ${data_bytes}")
math(EXPR VYREX_SIMD_PAGE_BYTES "${simd_code_bytes} + ${data_bytes}")
set(VYREX_SIMD_PROBE ${SIMD_PROBE})

list(TRANSFORM icons PREPEND "'" OUTPUT_VARIABLE quoted)
list(TRANSFORM quoted APPEND "'")
list(JOIN quoted ", " VYREX_ICON_LIST)

configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
# JSON has no comments, so the template's first line, which says what it is, stays behind.
file(READ ${PAGE}/manifest.webmanifest.in manifest)
string(REGEX REPLACE "^//[^\n]*\n" "" manifest "${manifest}")
file(WRITE ${SITE}/manifest.webmanifest "${manifest}")
