#!/usr/bin/env bash
# apt-get for Debian bullseye's arm64 packages and for Debian's source
# packages, with a state of its own in a folder of the build, so that the
# build machine's own package lists and installed packages are untouched.
# The handheld package is built against bullseye (glibc 2.31) so that it
# starts on the firmwares of today's handhelds, the oldest of which has 2.30.
#   bullseye-apt.sh FOLDER update
#   bullseye-apt.sh FOLDER download PACKAGE...   (.debs into the working folder)
#   bullseye-apt.sh FOLDER source --download-only PACKAGE[/SUITE]...
# HTL_DEBIAN_MIRROR names another Debian mirror (default deb.debian.org).
set -euo pipefail
state=$(realpath -m "$1")
shift
mirror=${HTL_DEBIAN_MIRROR:-http://deb.debian.org/debian}
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/preferences.d" "$state/conf.d"
touch "$state/status"
# sdl12-compat came to Debian after bullseye: it is bookworm's, asked for
# by name (PACKAGE/bookworm); bullseye's packages come first otherwise.
cat >"$state/sources.list" <<LIST
deb [arch=arm64 signed-by=$keyring] $mirror bullseye main
deb [arch=arm64 signed-by=$keyring] $mirror bookworm main
deb-src [signed-by=$keyring] $mirror bullseye main
deb-src [signed-by=$keyring] $mirror bookworm main
LIST

exec apt-get -q \
    -o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts="$state/conf.d" \
    -o Dir::Etc::Preferences="$state/preferences" -o Dir::Etc::PreferencesParts="$state/preferences.d" \
    -o Dir::Etc::Parts="$state/conf.d" \
    -o Dir::State="$state" -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status" \
    -o Dir::Cache="$state/cache" -o APT::Architecture=arm64 -o APT::Architectures::=arm64 \
    -o APT::Default-Release=bullseye -o Debug::NoLocking=1 -o APT::Sandbox::User=root "$@"
