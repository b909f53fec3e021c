# The fuzz targets, each a name (its seed folder under fuzz/corpus), a source and definitions:
# one list for the libFuzzer build and for the corpus replay of the tests.
function(vyrex_for_each_fuzz_target command)
  cmake_language(CALL ${command} level loader_fuzz.cpp VYREX_FUZZ_LOADER=1)
  cmake_language(CALL ${command} ship loader_fuzz.cpp VYREX_FUZZ_LOADER=2)
  cmake_language(CALL ${command} palette loader_fuzz.cpp VYREX_FUZZ_LOADER=3)
  cmake_language(CALL ${command} startup_picture startup_picture_fuzz.cpp)
  cmake_language(CALL ${command} console console_fuzz.cpp)
  cmake_language(CALL ${command} input_script input_script_fuzz.cpp)
  cmake_language(CALL ${command} clip_draw clip_draw_fuzz.cpp)
endfunction()

# The targets of the window program's own parts, which need SDL and the settings library: each
# caller links them as its build has those parts.
function(vyrex_for_each_window_fuzz_target command)
  cmake_language(CALL ${command} settings settings_fuzz.cpp)
endfunction()
