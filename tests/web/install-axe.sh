#!/usr/bin/env bash
# Installs axe-core, the accessibility checker the board's browser test runs
# on the page, from npm into build-web/test-tools.
exec "$(dirname "$0")/install-npm-package.sh" axe-core 4.10.3 build-web/test-tools
