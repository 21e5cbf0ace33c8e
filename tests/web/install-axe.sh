#!/usr/bin/env bash
# Installs axe-core, the accessibility checker the board's browser test runs
# on the page, from npm into build-web/test-tools (once; the version pinned,
# its integrity checked by npm).
set -euo pipefail
cd "$(dirname "$0")/../.."
version=4.10.3
folder=build-web/test-tools
if [ -f "$folder/node_modules/axe-core/package.json" ] &&
   grep -q "\"version\": \"$version\"" "$folder/node_modules/axe-core/package.json"; then
  exit 0
fi
# The machine's own npm when it has one (it may come with its Node.js),
# otherwise Debian's.
command -v npm >/dev/null 2>&1 || tools/install-packages.sh install-axe npm
mkdir -p "$folder"
npm install --prefix "$folder" --no-audit --no-fund --no-save --loglevel=error "axe-core@$version"
