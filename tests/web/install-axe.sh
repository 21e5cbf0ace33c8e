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
mkdir -p "$folder"
npm install --prefix "$folder" --no-audit --no-fund --no-save --loglevel=error "axe-core@$version"
