#!/usr/bin/env bash
# The browser tests: puppeteer-core from the npm registry (the lock file's versions, installed once into
# build-web/node), then every web/test/*.test.js under Node's test runner, against the built site and the
# desktop game in build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
node_dir="$root/build-web/node"
mkdir -p "$node_dir"
if ! cmp -s "$root/web/test/package-lock.json" "$node_dir/package-lock.json"; then
    cp "$root/web/test/package.json" "$root/web/test/package-lock.json" "$node_dir/"
    (cd "$node_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
export NODE_PATH="$node_dir/node_modules"
export SWINGBERRY_SITE="${1:-$root/build-web/site}"
cd "$root"
exec node --test --test-concurrency=4 web/test/*.test.js
