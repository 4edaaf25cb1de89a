# The browser build's libraries, built by web/deps.sh from Debian's sources into SWINGBERRY_WEB_PREFIX,
# under the target names the desktop build gets from pkg-config.
set(SWINGBERRY_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/prefix" CACHE PATH "Where web/deps.sh installed")
set(web_lib "${SWINGBERRY_WEB_PREFIX}/lib")

function(swingberry_web_library name)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBRARIES" ${ARGN})
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}" INTERFACE_LINK_LIBRARIES "${arg_LIBRARIES}")
endfunction()

swingberry_web_library(SDL2 INCLUDES "${SWINGBERRY_WEB_PREFIX}/include/SDL2"
  LIBRARIES "${web_lib}/libSDL2_ttf.a;${web_lib}/libfreetype.a;${web_lib}/libz.a;${web_lib}/libSDL2_image.a;${web_lib}/libSDL2.a")
swingberry_web_library(TINYXML2 INCLUDES "${SWINGBERRY_WEB_PREFIX}/include" LIBRARIES "${web_lib}/libtinyxml2.a")
swingberry_web_library(BOX2D INCLUDES "${SWINGBERRY_WEB_PREFIX}/include" LIBRARIES "${web_lib}/libbox2d.a")
swingberry_web_library(ZLIB INCLUDES "${SWINGBERRY_WEB_PREFIX}/include" LIBRARIES "${web_lib}/libz.a")
swingberry_web_library(OPENAL INCLUDES "${SWINGBERRY_WEB_PREFIX}/include" LIBRARIES "-lopenal")
# MP3 files are decoded by the single-header decoder in the prefix (audio/SoundDecoderMp3.cpp).
add_library(sb_sound_decoder INTERFACE)
target_include_directories(sb_sound_decoder INTERFACE "${SWINGBERRY_WEB_PREFIX}/include")

# Sources of the other platform: the desktop's main, sound decoder and line measure (the browser's SDL_ttf
# lays lines out without HarfBuzz); the browser's main is its own.
set(SWINGBERRY_OTHER_PLATFORM "/audio/SoundDecoder\\.cpp$|/app/web/WebMain\\.cpp$|/engine/LineMeasure\\.cpp$")

# The page's script and module: swingberry.js and swingberry.wasm, loaded by web/index.html.
function(swingberry_web_page target)
  set(web_dir "${CMAKE_SOURCE_DIR}/web")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
    -sEXPORTED_FUNCTIONS=_main,_swingberry_motion,_swingberry_back,_swingberry_text
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
    -lidbfs.js --js-library "${web_dir}/library_swingberry.js")
  set_target_properties(${target} PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${web_dir}/library_swingberry.js")
endfunction()
