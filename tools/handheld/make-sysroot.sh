#!/usr/bin/env bash
# The libraries the handheld package's game is built against and ships:
# Debian bullseye's arm64 packages (glibc 2.31) unpacked into FOLDER/sysroot,
# with SDL_mixer 1.2 built from Debian's source package for WAV and Ogg
# Vorbis only, and the SDL 1.2 layer (sdl12-compat, which came to Debian
# after bullseye) made loadable by a glibc older than 2.34. Kept between runs;
# made anew when this script changes.
#   tools/handheld/make-sysroot.sh FOLDER      (FOLDER is the package's build folder)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$(realpath -m "$1")
sysroot=$folder/sysroot
stamp=$sysroot/.made-by
recipe=$(sha256sum "$here/make-sysroot.sh" "$here/bullseye-apt.sh" "$here/drop-version-need.py" | sha256sum | cut -d' ' -f1)
[ "$(cat "$stamp" 2>/dev/null)" = "$recipe" ] && exit 0

apt_bullseye() { "$here/bullseye-apt.sh" "$folder/apt" "$@"; }
# Headers and link libraries for the game and SDL_mixer; the runtime
# libraries the package ships (what SDL_image, SDL_ttf and SDL_mixer link).
packages=(
    libc6 libc6-dev linux-libc-dev libcrypt1 libcrypt-dev libgcc-s1 libgcc-10-dev libstdc++6 libstdc++-10-dev
    libsdl2-dev libsdl-image1.2 libsdl-image1.2-dev libsdl-ttf2.0-0 libsdl-ttf2.0-dev
    zlib1g zlib1g-dev libpng16-16 libpng-dev libogg0 libogg-dev libvorbis0a libvorbisfile3 libvorbisenc2 libvorbis-dev
    libfreetype6 libfreetype-dev libbrotli1 libbrotli-dev
    libjpeg62-turbo libtiff5 libwebp6 libjbig0 liblzma5 libzstd1 libdeflate0
)
rm -rf "$sysroot" "$folder/debs" "$folder/sources"
mkdir -p "$sysroot" "$folder/debs/bullseye" "$folder/debs/bookworm" "$folder/sources"
apt_bullseye update >/dev/null
(cd "$folder/debs/bullseye" && apt_bullseye download "${packages[@]}" >/dev/null)
# sdl12-compat is bookworm's, the SDL 1.2 API the desktop build is made with.
(cd "$folder/debs/bookworm" && apt_bullseye download libsdl1.2-compat/bookworm libsdl1.2-compat-dev/bookworm >/dev/null)
for deb in "$folder"/debs/*/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
# Links that name a file of the machine (/lib/...) name the sysroot's.
find "$sysroot" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    ln -sfr "$sysroot$(readlink "$link")" "$link"
done
lib=$sysroot/usr/lib/aarch64-linux-gnu

# sdl12-compat asks glibc 2.34's libc for dlopen, dlsym and dlclose, which
# older ones keep in libdl.so.2 under GLIBC_2.17: the library is made to take
# them from there, which every glibc since 2.17 answers.
sdl=$(readlink -f "$lib/sdl12-compat/libSDL-1.2.so.0")
rm -f "$lib/libSDL-1.2.so.0"
cp "$sdl" "$lib/libSDL-1.2.so.0"
patchelf --clear-symbol-version dlopen --clear-symbol-version dlsym --clear-symbol-version dlclose \
    --add-needed libdl.so.2 "$lib/libSDL-1.2.so.0"
python3 "$here/drop-version-need.py" "$lib/libSDL-1.2.so.0" libc.so.6 GLIBC_2.34

# SDL_mixer from Debian's source package (its patches applied), with the
# sources its configure script picks for WAV and Ogg Vorbis music and
# nothing else: no MOD, MIDI, FLAC or MP3 library to carry.
# apt checked the files against the archive's signed index; dpkg-source's
# word that it lacks the uploader's key is left unsaid.
(cd "$folder/sources" && apt_bullseye source --download-only sdl-mixer1.2/bookworm >/dev/null &&
    dpkg-source -x sdl-mixer1.2_*.dsc mixer >/dev/null 2>&1)
mixer=$folder/sources/mixer
(cd "$mixer" && clang --target=aarch64-linux-gnu --sysroot="$sysroot" -O2 -g0 -fPIC -shared -fuse-ld=lld \
    -Wl,--as-needed -Wl,-soname,libSDL_mixer-1.2.so.0 -D_GNU_SOURCE=1 -D_REENTRANT -DWAV_MUSIC -DOGG_MUSIC \
    -I"$sysroot/usr/include/SDL" -I. -w \
    effect_position.c effect_stereoreverse.c effects_internal.c load_aiff.c load_voc.c mixer.c music.c \
    wavestream.c dynamic_ogg.c load_ogg.c music_ogg.c -o "$lib/libSDL_mixer-1.2.so.0" -lSDL -lvorbisfile -lm)
ln -sf libSDL_mixer-1.2.so.0 "$lib/libSDL_mixer.so"
cp "$mixer/SDL_mixer.h" "$sysroot/usr/include/SDL/"
cp "$mixer/COPYING" "$folder/sources/sdl-mixer1.2.COPYING"
cat >"$lib/pkgconfig/SDL_mixer.pc" <<PC
libdir=/usr/lib/aarch64-linux-gnu
includedir=/usr/include

Name: SDL_mixer
Description: SDL_mixer 1.2 with WAV and Ogg Vorbis music only
Version: 1.2.12
Requires: sdl
Libs: -L\${libdir} -lSDL_mixer
Cflags: -I\${includedir}/SDL
PC
echo "$recipe" >"$stamp"
