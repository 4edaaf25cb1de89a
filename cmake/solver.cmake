# The level solver: plays levels headless in-process, linked with the game, and searches for input that
# passes them. Not part of the game or its tests.
if(EMSCRIPTEN)
  return()
endif()
file(GLOB SOLVER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/solver/*.cpp)
add_executable(swingberry_solver ${SOLVER_SOURCES})
target_link_libraries(swingberry_solver PRIVATE sb_puzzle_neighbours)
target_compile_definitions(swingberry_solver PRIVATE
  SWINGBERRY_SOLVER_DEFAULT_BINARY="$<TARGET_FILE:swingberry>")
add_dependencies(swingberry_solver swingberry)
