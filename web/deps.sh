#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages into $WEB_BUILD/prefix, once:
# each library's stamp names its source version, so only a new version (or a removed stamp) builds again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WEB_BUILD:-$root/build-web}"
jobs="${JOBS:-$(nproc)}"
apt_dir="$build/apt"
src_dir="$build/src"
prefix="$build/prefix"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$src_dir" "$prefix" "$build/deps"
source "$root/web/emenv.sh"

# The system's binary sources as deb-src lines, in a private list: the system's own lists stay as they are.
private_sources() {
    local list="$apt_dir/sources.list"
    : >"$list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$list"
    fi
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function flush() {
                if (deb && uris != "") {
                    n = split(uris, u, " "); m = split(suites, s, " ")
                    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
                        printf "deb-src%s %s %s %s\n", (key != "" ? " [signed-by=" key "]" : ""), u[i], s[j], comps
                }
                deb = 0; uris = ""; suites = ""; comps = ""; key = ""
            }
            /^[[:space:]]*$/ { flush(); next }
            /^Types:/ { deb = ($0 ~ /[[:space:]]deb([[:space:]]|$)/) }
            /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
            /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
            /^Components:/ { sub(/^Components:[[:space:]]*/, ""); comps = $0 }
            /^Signed-By:/ { sub(/^Signed-By:[[:space:]]*/, ""); key = $0 }
            END { flush() }
        ' "$f" >>"$list"
    done
    echo "$list"
}

apt_opts=()
apt_ready=0
prepare_apt() {
    [ "$apt_ready" -eq 1 ] && return
    local list
    list="$(private_sources)"
    apt_opts=(-o "Dir::Etc::sourcelist=$list" -o Dir::Etc::sourceparts=- -o "Dir::State::Lists=$apt_dir/lists"
        -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)
    apt-get "${apt_opts[@]}" update -qq
    apt_ready=1
}

# The newest source version apt knows of package $1, from the private lists.
source_version() {
    apt-cache "${apt_opts[@]}" showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}

# Unpacks source package $1 once; prints its directory.
fetch_source() {
    local name="$1" version dir
    version="$(source_version "$name")"
    [ -n "$version" ] || { echo "web deps: no source package $name" >&2; exit 1; }
    dir="$src_dir/$name-$version"
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && apt-get "${apt_opts[@]}" source -qq "$name=$version" >"$dir.log" 2>&1) ||
            { cat "$dir.log" >&2; exit 1; }
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# The one unpacked tree inside a fetched source directory.
tree_of() {
    find "$1" -mindepth 1 -maxdepth 1 -type d | head -1
}

# Configures, builds and installs the CMake project in $2 as library $1 (version $3), unless already done.
cmake_library() {
    local name="$1" tree="$2" version="$3"
    shift 3
    local stamp="$prefix/.built-$name-$version"
    [ -f "$stamp" ] && return
    echo "web deps: building $name $version"
    local out="$build/deps/$name"
    rm -rf "$out"
    emcmake cmake -S "$tree" -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
        >"$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
    { cmake --build "$out" -j "$jobs" && cmake --install "$out"; } >>"$out.log" 2>&1 ||
        { tail -40 "$out.log" >&2; exit 1; }
    touch "$stamp"
}

# zlib's own configure script (its CMake list wants files the Debian source leaves out).
configure_library() {
    local name="$1" dir version tree
    shift
    dir="$(fetch_source "$name")"
    version="${dir##*/$name-}"
    tree="$(tree_of "$dir")"
    local stamp="$prefix/.built-$name-$version"
    [ -f "$stamp" ] && return
    echo "web deps: building $name $version"
    local out="$build/deps/$name"
    rm -rf "$out" && cp -a "$tree" "$out"
    (cd "$out" && emconfigure ./configure --prefix="$prefix" "$@" && emmake make -j "$jobs" install) \
        >"$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
    touch "$stamp"
}

build_library() {
    local name="$1"
    shift
    local dir version
    dir="$(fetch_source "$name")"
    version="${dir##*/$name-}"
    cmake_library "$name" "$(tree_of "$dir")" "$version" "$@"
}

prepare_apt
build_library box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
configure_library zlib --static
build_library tinyxml2 -Dtinyxml2_BUILD_TESTING=OFF
build_library freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build_library libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF
build_library libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF

# The single-header MP3 decoder that SDL2_mixer ships.
mixer="$(tree_of "$(fetch_source libsdl2-mixer)")"
mkdir -p "$prefix/include"
cp "$mixer/src/codecs/dr_libs/dr_mp3.h" "$prefix/include/dr_mp3.h"

# OpenAL itself is emscripten's; the headers with OpenAL Soft's extensions are the desktop's (libopenal-dev).
mkdir -p "$prefix/include/AL"
cp /usr/include/AL/al.h /usr/include/AL/alc.h /usr/include/AL/alext.h /usr/include/AL/efx.h "$prefix/include/AL/"
