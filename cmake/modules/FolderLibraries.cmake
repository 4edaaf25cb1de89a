# One static library per folder (engine -> sb_engine), linked to the folders named after it, all of them
# declared before it, so the links point one way. A folder may include the headers of the folders it links,
# directly or through them, and no others: the include_layers test checks that. Screens' *Registration.cpp
# files stay out of the libraries (cmake/app.cmake).
function(swingberry_folder_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "Registration\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
  # The other platform's sources (the desktop's or the browser's, set with the libraries).
  list(FILTER sources EXCLUDE REGEX "${SWINGBERRY_OTHER_PLATFORM}")
  add_library(sb_${folder} STATIC ${sources})
  target_include_directories(sb_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  set(below "")
  foreach(lower ${ARGN})
    if(NOT TARGET sb_${lower})
      message(FATAL_ERROR "${folder}/ links ${lower}/, which is not declared below it")
    endif()
    target_link_libraries(sb_${folder} PUBLIC sb_${lower})
    get_property(lower_below GLOBAL PROPERTY SWINGBERRY_BELOW_${lower})
    list(APPEND below ${lower} ${lower_below})
  endforeach()
  list(REMOVE_DUPLICATES below)
  set_property(GLOBAL PROPERTY SWINGBERRY_BELOW_${folder} ${below})
  set_property(GLOBAL APPEND PROPERTY SWINGBERRY_FOLDERS ${folder})
endfunction()

# Once every target is known: each folder library links only libraries of folders below it (no cycle
# through a later target_link_libraries), and the layers are written to `file` for the include check, one
# line per folder, the folder first, then the folders below it.
function(swingberry_write_layers file)
  get_property(folders GLOBAL PROPERTY SWINGBERRY_FOLDERS)
  set(text "")
  foreach(folder ${folders})
    get_property(below GLOBAL PROPERTY SWINGBERRY_BELOW_${folder})
    get_target_property(links sb_${folder} LINK_LIBRARIES)
    foreach(link ${links})
      string(REGEX REPLACE "^sb_" "" linked "${link}")
      if(linked IN_LIST folders AND NOT linked IN_LIST below)
        message(FATAL_ERROR "sb_${folder} links ${link}, which is not below it")
      endif()
    endforeach()
    string(REPLACE ";" " " below_words "${below}")
    string(APPEND text "${folder} ${below_words}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL swingberry_write_layers ${CMAKE_BINARY_DIR}/layers.txt)

set(SWINGBERRY_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)

# include_layers: the project's includes point down the folder layers. include_layers_name_offenders runs
# the check on a small tree with an upward, a sideways and a top-level include, which it must name.
function(swingberry_add_layer_tests)
  add_test(NAME include_layers COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}
    -DLAYERS=${CMAKE_BINARY_DIR}/layers.txt "-DTOP=tools\;tests\;bench" -P ${SWINGBERRY_LAYER_CHECK})
  set(fixture ${CMAKE_BINARY_DIR}/layer_check_fixture)
  file(WRITE ${fixture}/layers.txt "low\nleft low\nright low\nhigh left right low\n")
  file(WRITE ${fixture}/low/Low.h "#include \"high/High.h\"\n")
  file(WRITE ${fixture}/left/Left.cpp "#include \"low/Low.h\"\n#include \"right/Right.h\"\n")
  file(WRITE ${fixture}/right/Right.h "#include <vector>\n#include <top/Tool.h>\n")
  file(WRITE ${fixture}/high/High.h "#include \"left/Left.h\"\n  #  include \"low/Low.h\"\n")
  add_test(NAME include_layers_name_offenders COMMAND ${CMAKE_COMMAND} -DROOT=${fixture}
    -DLAYERS=${fixture}/layers.txt -DTOP=top -P ${SWINGBERRY_LAYER_CHECK})
  set_tests_properties(include_layers_name_offenders PROPERTIES PASS_REGULAR_EXPRESSION
    "low/Low.h: low/ may not include high/.*left/Left.cpp: left/ may not include right/.*right/Right.h: right/ may not include top/.*3 include\\(s\\) point up")
endfunction()
