#!/usr/bin/env bash
# Succeeds when everything the web build and its browser test need is
# installed (tools/install-web-deps.sh installs it).
for p in emscripten chromium python3-websocket; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || exit 1
done
