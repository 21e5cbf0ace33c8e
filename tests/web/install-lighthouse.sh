#!/usr/bin/env bash
# Installs Lighthouse, the page checker the page's start is measured with,
# from npm into build-web/test-tools/lighthouse.
exec "$(dirname "$0")/install-npm-package.sh" lighthouse 12.8.2 build-web/test-tools/lighthouse
