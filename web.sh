#!/usr/bin/env bash
# Sets up, builds and serves the game in the browser: ./web.sh (build, then serve on 127.0.0.1:8080),
# ./web.sh build (build only), ./web.sh serve [ADDRESS] (serve what was built; ADDRESS 0.0.0.0 opens it to
# the local network), ./web.sh test (build, then the browser tests).
set -euo pipefail
cd "$(dirname "$0")"
root="$(pwd)"
build="$root/build-web"
command="${1:-play}"

build_all() {
    bash setup.sh --web
    WEB_BUILD="$build" bash web/deps.sh
    # shellcheck source=web/emenv.sh
    source web/emenv.sh
    emcmake cmake -S . -B "$build/game" -DCMAKE_BUILD_TYPE=Release -DSWINGBERRY_TESTS=OFF \
        -DSWINGBERRY_BENCH=OFF -DSWINGBERRY_WEB_PREFIX="$build/prefix" >"$build/game.log" 2>&1 ||
        { tail -30 "$build/game.log" >&2; exit 1; }
    cmake --build "$build/game" -j "$(nproc)" >"$build/game-build.log" 2>&1 ||
        { grep -E 'error|Error' "$build/game-build.log" | head -40 >&2; exit 1; }
    bash web/site.sh "$build/game" "$build/site"
}

serve() {
    local address="${1:-127.0.0.1}"
    echo "web: serving $build/site at http://$address:8080/"
    exec /usr/bin/python3 -m http.server 8080 --bind "$address" --directory "$build/site"
}

case "$command" in
    play) build_all && serve 127.0.0.1 ;;
    build) build_all ;;
    serve) serve "${2:-127.0.0.1}" ;;
    test) build_all && bash web/test/run.sh "$build/site" ;;
    *) echo "usage: ./web.sh [build | serve [ADDRESS] | test]" >&2; exit 2 ;;
esac
