# The game's library as the phone's Java host loads it, and the Java classes the JNI tests run against.

find_package(Java COMPONENTS Development)

if(JNI_FOUND)
  # Only the native methods the host calls are exported; the game's own symbols stay inside.
  add_library(swingberry_host SHARED ${CMAKE_CURRENT_SOURCE_DIR}/host/JniExports.cpp)
  target_link_libraries(swingberry_host PRIVATE sb_game)
  target_link_options(swingberry_host PRIVATE -Wl,--exclude-libs,ALL)
  # clang leaves a shared library's sanitizer runtime to the executable that loads it (the test, or the
  # VM started with the runtime preloaded): its symbols are undefined here.
  if(NOT ((SWINGBERRY_SANITIZE OR SWINGBERRY_FUZZ) AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
    target_link_options(swingberry_host PRIVATE -Wl,--no-undefined)
  endif()
endif()

if(JNI_FOUND AND Java_JAVAC_EXECUTABLE AND JAVA_JVM_LIBRARY)
  include(UseJava)
  file(GLOB_RECURSE HOST_TEST_JAVA CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/host/java/*.java)
  add_jar(swingberry_host_test_classes SOURCES ${HOST_TEST_JAVA} OUTPUT_DIR ${CMAKE_BINARY_DIR}/host)
  set(SWINGBERRY_JNI_TESTS ON)
else()
  message(STATUS "No JDK (javac, jni.h, libjvm) found: the JNI tests of test_host will be skipped")
  set(SWINGBERRY_JNI_TESTS OFF)
endif()

# test_host is defined after this file is read: wire it up once the top directory is done.
function(swingberry_wire_host_tests)
  if(NOT TARGET test_host OR NOT SWINGBERRY_JNI_TESTS)
    return()
  endif()
  get_target_property(host_test_jar swingberry_host_test_classes JAR_FILE)
  target_link_libraries(test_host PRIVATE ${JAVA_JVM_LIBRARY})
  target_compile_definitions(test_host PRIVATE
    SWINGBERRY_TEST_CLASSPATH="${host_test_jar}"
    SWINGBERRY_HOST_LIBRARY="$<TARGET_FILE:swingberry_host>")
  add_dependencies(test_host swingberry_host swingberry_host_test_classes)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL swingberry_wire_host_tests)
