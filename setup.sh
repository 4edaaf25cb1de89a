#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need, only those that are missing
# (with --web, those of the browser build too).
set -euo pipefail
packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libharfbuzz-dev libfreetype-dev
  libbox2d-dev libopenal-dev libsndfile1-dev libtinyxml2-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  default-jdk-headless
  python3 python3-pil sox libsox-fmt-mp3 lame fonts-noto-cjk fonts-dejavu-core fonts-comfortaa
  xvfb xauth
  desktop-file-utils appstream lintian dpkg-dev file
)
# --web: also the browser build's toolchain and the browser its tests run in (web.sh).
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten node-acorn chromium)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The machine's own Node.js may bring npm with it; Debian's npm only where there is none.
if [ "${1:-}" = "--web" ] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
