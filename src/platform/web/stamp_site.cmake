# Names the gathered web page's build: run as cmake -DSITE=FOLDER -DPAGE=FOLDER -P stamp_site.cmake
# once the built files and icons are in SITE, it writes index.html, sw.js and manifest.webmanifest
# from PAGE's templates with the build's name, a hash of every file the page is made of.
cmake_minimum_required(VERSION 3.22)
foreach(required SITE PAGE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "stamp_site.cmake needs -D${required}=FOLDER")
  endif()
endforeach()

file(GLOB icons RELATIVE ${SITE} ${SITE}/icons/*)
list(SORT icons)
set(made_of vyrex.js vyrex.wasm vyrex.data ${icons})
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
file(SIZE ${SITE}/vyrex.data data_bytes)
math(EXPR VYREX_PAGE_BYTES "${code_bytes} + ${data_bytes}")

list(TRANSFORM icons PREPEND "'" OUTPUT_VARIABLE quoted)
list(TRANSFORM quoted APPEND "'")
list(JOIN quoted ", " VYREX_ICON_LIST)

configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
# JSON has no comments, so the template's first line, which says what it is, stays behind.
file(READ ${PAGE}/manifest.webmanifest.in manifest)
string(REGEX REPLACE "^//[^\n]*\n" "" manifest "${manifest}")
file(WRITE ${SITE}/manifest.webmanifest "${manifest}")
