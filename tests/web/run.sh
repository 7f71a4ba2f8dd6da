#!/usr/bin/env bash
# The web version's tests: quillimer-cli.js under node against the native
# tool, then the page in headless Chromium driven by puppeteer-core (installed
# from npm at the version pinned in package-lock.json).
# Usage: tests/web/run.sh SITE_DIR NATIVE_CLI [SCREENSHOT.png]
set -euo pipefail
site=$(realpath "$1") native=$(realpath "$2") shot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
[ -z "$shot" ] || shot=$(realpath -m "$shot")

bash "$here/cli_compare.sh" "$native" "$site/quillimer-cli.js"

# The test script runs from beside its node modules, where node's module
# loader finds them.
npm_dir=$(dirname "$site")/npm
mkdir -p "$npm_dir"
if ! cmp -s "$here/package-lock.json" "$npm_dir/package-lock.json"; then
  cp "$here/package.json" "$here/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
cp "$here/page_test.mjs" "$npm_dir/"
node "$npm_dir/page_test.mjs" "$site" $shot
