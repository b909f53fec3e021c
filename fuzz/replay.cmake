# Each fuzz target's entry point built with the normal compiler and flags, and a test that runs
# it once over the target's seeds and kept findings, so a reader that regresses fails the tests.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)

function(vyrex_fuzz_replay name source)
  set(folder ${CMAKE_SOURCE_DIR}/fuzz)
  add_executable(replay_${name} ${folder}/${source} ${folder}/fuzz_support.cpp ${folder}/replay_main.cpp)
  target_link_libraries(replay_${name} PRIVATE vyrex_runner)
  target_include_directories(replay_${name} PRIVATE ${folder} ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(replay_${name} PRIVATE VYREX_DATA="${CMAKE_SOURCE_DIR}/data" ${ARGN})
  add_test(NAME FuzzCorpus.${name} COMMAND replay_${name} ${folder}/corpus/${name})
endfunction()

vyrex_for_each_fuzz_target(vyrex_fuzz_replay)

if(TARGET vyrex_window)
  function(vyrex_window_fuzz_replay name source)
    vyrex_fuzz_replay(${name} ${source} ${ARGN})
    target_link_libraries(replay_${name} PRIVATE vyrex_window)
  endfunction()
  vyrex_for_each_window_fuzz_target(vyrex_window_fuzz_replay)
endif()
