# libFuzzer targets for the readers of outside input (tests/fuzz/targets/fuzz_NAME.cpp), built in a clang
# build of their own: cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
# -DSWINGBERRY_FUZZ=ON, then cmake --build build-fuzz --target fuzz_targets. The sources sit one folder
# below tests/fuzz so that the per-folder test binaries leave them out.
if(NOT SWINGBERRY_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "SWINGBERRY_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)")
endif()

set(SWINGBERRY_FUZZ_SECONDS 25 CACHE STRING "How long each fuzz test fuzzes after its seed corpus")
enable_testing()
add_custom_target(fuzz_targets)
# Words a reader looks for, so that the fuzzer reaches past them sooner: tests/fuzz/corpus/NAME.dict, shared
# by the two property-list readers.
set(FUZZ_DICT_sprite_sheet plist)
set(FUZZ_DICT_particle_file plist)
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/targets/fuzz_*.cpp)
foreach(fuzz_source ${FUZZ_SOURCES})
  get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
  string(REGEX REPLACE "^fuzz_" "" corpus_name ${fuzz_name})
  add_executable(${fuzz_name} ${fuzz_source} ${CMAKE_SOURCE_DIR}/tests/support/GameResources.cpp)
  target_include_directories(${fuzz_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${fuzz_name} PRIVATE sb_game)
  target_link_options(${fuzz_name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz_targets ${fuzz_name})
  # New inputs go to the build tree; the committed seeds (with every crash found so far) are only read.
  set(fuzz_work ${CMAKE_BINARY_DIR}/fuzz/${corpus_name})
  file(MAKE_DIRECTORY ${fuzz_work}/found)
  set(dict_name ${corpus_name})
  if(DEFINED FUZZ_DICT_${corpus_name})
    set(dict_name ${FUZZ_DICT_${corpus_name}})
  endif()
  set(dict_file ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${dict_name}.dict)
  set(dict_option)
  if(EXISTS ${dict_file})
    set(dict_option -dict=${dict_file})
  endif()
  add_test(NAME ${fuzz_name}
    COMMAND ${fuzz_name} -max_total_time=${SWINGBERRY_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048
      -close_fd_mask=2 -print_final_stats=1 -artifact_prefix=${fuzz_work}/ ${dict_option}
      ${fuzz_work}/found ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${corpus_name}
    WORKING_DIRECTORY ${fuzz_work})
  set_tests_properties(${fuzz_name} PROPERTIES LABELS fuzz TIMEOUT 600
    ENVIRONMENT "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endforeach()
