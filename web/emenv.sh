# Sourced: emscripten's cache inside the build tree, seeded from the system libraries Debian ships
# prebuilt, so that only what is missing there gets built (once) into it.
export EM_CACHE="${build:?}/emcache"
export EM_FROZEN_CACHE=""
if [ ! -f "$EM_CACHE/.seeded" ]; then
    rm -rf "$EM_CACHE" && mkdir -p "$EM_CACHE"
    cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
    rm -f "$EM_CACHE/cache.lock"
    touch "$EM_CACHE/.seeded"
fi
# Debian's acorn (node-acorn), which emscripten's optimiser loads, for a Node.js that does not look there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
