#!/usr/bin/env bash
# Installs one package of the browser tests' tools from npm, at a pinned
# version, into a folder of its own (npm takes away from a folder what it
# did not install there itself), once; npm checks its integrity.
#   tests/web/install-npm-package.sh PACKAGE VERSION FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
[ $# -eq 3 ] || { echo "usage: tests/web/install-npm-package.sh PACKAGE VERSION FOLDER" >&2; exit 2; }
package=$1 version=$2 folder=$3
if [ -f "$folder/node_modules/$package/package.json" ] &&
   grep -q "\"version\": \"$version\"" "$folder/node_modules/$package/package.json"; then
  exit 0
fi
# The machine's own npm when it has one (it may come with its Node.js),
# otherwise Debian's.
command -v npm >/dev/null 2>&1 || tools/install-packages.sh "install-$package" npm
mkdir -p "$folder"
npm install --prefix "$folder" --no-audit --no-fund --no-save --loglevel=error "$package@$version"
