#!/usr/bin/env python3
"""Removes one version that a 64-bit little-endian ELF library asks of
another, once no symbol of it asks for that version any more.

Debian's sdl12-compat asks for glibc 2.34 only for dlopen, dlsym and dlclose,
which older glibc has in libdl.so.2 under GLIBC_2.17; its source package is
not to be had here. The package build clears those three symbols' versions
(patchelf), links libdl.so.2, and then drops the need itself, which a C
library older than 2.34 would otherwise refuse to load.

    drop-version-need.py LIBRARY FILE VERSION     e.g. libc.so.6 GLIBC_2.34
"""
import struct
import sys


def sections(data):
    shoff, = struct.unpack_from("<Q", data, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x3A)
    table = [struct.unpack_from("<IIQQQQIIQQ", data, shoff + i * shentsize) for i in range(shnum)]
    names = table[shstrndx][4]
    return {name_at(data, names + s[0]): s for s in table}


def name_at(data, offset):
    return data[offset:data.index(b"\0", offset)].decode()


def main(path, library, version):
    data = bytearray(open(path, "rb").read())
    if data[:6] != b"\x7fELF\x02\x01":
        sys.exit(f"{path}: not a 64-bit little-endian ELF file")
    found = sections(data)
    needs, strings = found[".gnu.version_r"], found[".dynstr"]
    used = set(struct.unpack_from(f"<{found['.gnu.version'][5] // 2}H", data, found[".gnu.version"][4]))
    offset = needs[4]
    while True:
        _, count, file_name, aux, following = struct.unpack_from("<HHIII", data, offset)
        previous = None
        link = offset + aux
        for _ in range(count):
            _, flags, other, name, step = struct.unpack_from("<IHHII", data, link)
            if name_at(data, strings[4] + file_name) == library and name_at(data, strings[4] + name) == version:
                if other in used:
                    sys.exit(f"{path}: symbols still ask for {version}")
                drop(data, offset, count, aux, previous, link, step)
                open(path, "wb").write(data)
                return
            previous, link = link, link + step
        if following == 0:
            sys.exit(f"{path}: asks {library} for no {version}")
        offset += following


def drop(data, need, count, aux, previous, link, step):
    # Unlinks the entry from its list; its bytes stay, unreferenced.
    if previous is None:
        struct.pack_into("<I", data, need + 8, aux + step if step else 0)
    else:
        struct.pack_into("<I", data, previous + 12, link + step - previous if step else 0)
    struct.pack_into("<H", data, need + 2, count - 1)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2], sys.argv[3])
