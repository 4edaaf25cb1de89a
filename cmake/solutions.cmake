# The level solution tests play the game binary with each tests/solutions script; they run it the way the
# acceptance tests do. test_solutions is defined after this file is read: wire it up once the top
# directory is done.
function(swingberry_wire_solution_tests)
  if(NOT TARGET test_solutions)
    return()
  endif()
  target_sources(test_solutions PRIVATE ${CMAKE_SOURCE_DIR}/tests/acceptance/GameRun.cpp)
  target_include_directories(test_solutions PRIVATE ${CMAKE_SOURCE_DIR}/tests/acceptance)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL swingberry_wire_solution_tests)
