#!/usr/bin/env bash
# Lays out the site from the built game ($1) in $2: the page, the module, the resources' package, the
# manifest with its icons, the licences and the service worker that caches every file for offline play.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$1"
site="$2"
rm -rf "$site.new" && mkdir -p "$site.new/icons"
cp "$root/web/index.html" "$root/web/page.js" "$root/web/manifest.webmanifest" "$site.new/"
cp "$game/swingberry.js" "$game/swingberry.wasm" "$site.new/"
/usr/bin/python3 "$root/tools/web_icons.py" "$site.new/icons"
# The module links the libraries in: the site carries their notices beside the game's own (the Debian
# source packages' copyright files, and emscripten's for its C and C++ libraries).
for notice in "$root/packaging/copyright" "$(dirname "$game")"/src/*/*/debian/copyright \
    /usr/share/doc/emscripten/copyright; do
    [ -f "$notice" ] || { echo "web: no licence notice at $notice" >&2; continue; }
    label="${notice#"$(dirname "$game")/src/"}"
    printf '==> %s <==\n' "${label#"$root/"}"
    cat "$notice"
    echo
done >"$site.new/licenses.txt"
# Both resource sets, as a phone's package has them (the game takes one by the frame's size), and the
# deployment configuration when there is one.
config=()
[ -f "$root/Resources/deploy.conf" ] && config=(--preload "$root/Resources/deploy.conf@/Resources/deploy.conf")
(cd "$site.new" && /usr/bin/python3 /usr/share/emscripten/tools/file_packager.py resources.data \
    --preload "$root/Resources/ipad@/Resources/ipad" "$root/Resources/iphone@/Resources/iphone" "${config[@]}" \
    --js-output=resources.js --no-node 2>&1 | grep -v 'Remember to build the main file' >&2 || true)
# The worker's cache is named after the files' contents: a new build replaces the old cache.
files=$(cd "$site.new" && find . -type f ! -name sw.js | sed 's|^\./||' | sort)
version=$(cd "$site.new" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)
list=$(echo "$files" | sed "s|.*|  '&',|")
{
    echo "const CACHE = 'swingberry-$version';"
    echo "const FILES = ["
    echo "  './',"
    echo "$list"
    echo "];"
    cat "$root/web/sw.js"
} >"$site.new/sw.js"
rm -rf "$site" && mv "$site.new" "$site"
echo "web: site in $site ($(du -sh "$site" | cut -f1))"
