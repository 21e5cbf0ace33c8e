// A small PNG writer: 8-bit RGB, rows unfiltered, the image data deflated
// by zlib at a fixed level. The pictures' flat colours and hard edges repeat
// exactly, which deflate finds by itself: the predicting filters that suit
// photographs made them a third larger. The same zlib gives the same bytes
// on every run; another version of zlib may give other bytes for the same
// pixels, which is why the reproduction test compares the decoded pixels
// when the committed files were made with another zlib.
#include <zlib.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "canvas.h"

namespace art {
namespace {

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t crc32(const std::vector<uint8_t>& bytes, size_t from) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i) c = crcTable()[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void putBigEndian32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBigEndian32(out, static_cast<uint32_t>(data.size()));
    size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian32(out, crc32(out, typeStart));
}

// The strongest of zlib's levels: the pictures are made once and read at
// every start of the game.
constexpr int compressionLevel = 9;

// Every row with its filter byte (none) in front.
std::vector<uint8_t> unfilteredRows(const Canvas& canvas) {
    std::vector<uint8_t> rows;
    rows.reserve((static_cast<size_t>(canvas.width()) * 3 + 1) * static_cast<size_t>(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) {
        rows.push_back(0);
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb c = canvas.get(x, y);
            rows.insert(rows.end(), {c.r, c.g, c.b});
        }
    }
    return rows;
}

// The zlib stream of the image data; empty when zlib fails.
std::vector<uint8_t> deflated(const std::vector<uint8_t>& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), compressionLevel) != Z_OK) return {};
    out.resize(size);
    return out;
}

}  // namespace

bool writePng(const Canvas& canvas, const std::string& path, const Rgb* key) {
    if (key) {
        uint16_t keyBits = toRgb565(*key);
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                Rgb c = canvas.get(x, y);
                if (c != *key && toRgb565(c) == keyBits) {
                    std::fprintf(stderr, "%s: pixel (%d, %d) = (%d, %d, %d) would turn transparent\n",
                                 path.c_str(), x, y, c.r, c.g, c.b);
                    return false;
                }
            }
    }
    const std::vector<uint8_t> imageData = deflated(unfilteredRows(canvas));
    if (imageData.empty()) {
        std::fprintf(stderr, "%s: zlib could not compress the picture\n", path.c_str());
        return false;
    }
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian32(header, static_cast<uint32_t>(canvas.width()));
    putBigEndian32(header, static_cast<uint32_t>(canvas.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit, truecolour, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", imageData);
    putChunk(out, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace art
