#!/usr/bin/env bash
# Installs Lighthouse, the page checker the page's start is measured with,
# from npm into build-web/test-tools/lighthouse (a folder of its own, as npm
# takes away what it did not install itself; once; the version pinned, its
# integrity checked by npm).
set -euo pipefail
cd "$(dirname "$0")/../.."
version=12.8.2
folder=build-web/test-tools/lighthouse
if [ -f "$folder/node_modules/lighthouse/package.json" ] &&
   grep -q "\"version\": \"$version\"" "$folder/node_modules/lighthouse/package.json"; then
  exit 0
fi
# The machine's own npm when it has one (it may come with its Node.js),
# otherwise Debian's.
command -v npm >/dev/null 2>&1 || tools/install-packages.sh install-lighthouse npm
mkdir -p "$folder"
npm install --prefix "$folder" --no-audit --no-fund --no-save --loglevel=error "lighthouse@$version"
