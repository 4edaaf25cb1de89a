# `cpack -G DEB` in the build tree: swingberry_<version>_<arch>.deb of what install.cmake installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME swingberry)
set(CPACK_PACKAGE_VENDOR Brightleaf)
set(CPACK_PACKAGE_CONTACT "Brightleaf <games@brightleaf.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics puzzle: cut the ropes and swing the orange into its house")
# One paragraph; CPack indents each line of it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "An orange hangs from ropes tied to pegs, arrows and sliders.
Cut the ropes with a swipe, drag the sliders along their rails and tilt
the game so that the orange takes every star and drops into its house.
48 levels in six chapters, a hint for every level and a shop of rope
skins and accessories.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SWINGBERRY_WEBSITE})
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)

# test_packaging installs and packs this build tree.
function(swingberry_wire_packaging_tests)
  if(TARGET test_packaging)
    target_compile_definitions(test_packaging PRIVATE SWINGBERRY_BUILD_DIR="${CMAKE_BINARY_DIR}"
                               SWINGBERRY_CMAKE="${CMAKE_COMMAND}" SWINGBERRY_CPACK="${CMAKE_CPACK_COMMAND}")
    add_dependencies(test_packaging swingberry_documents)
    if(SWINGBERRY_SANITIZE)
      target_compile_definitions(test_packaging PRIVATE SWINGBERRY_SANITIZED=1)
    endif()
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL swingberry_wire_packaging_tests)
