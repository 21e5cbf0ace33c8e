#include "board/page.h"

#include <brotli/encode.h>
#include <httplib.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "board/digest.h"

namespace board {

namespace {

namespace fs = std::filesystem;

struct PageFile {
    std::string type;
    std::string plain, gzipped, brotli;  // the compressed ones empty when not worth it
    std::string etag;
};

struct TypeOf {
    const char* extension;
    const char* type;
    bool compressed;
};

constexpr TypeOf types[] = {
    {".html", "text/html; charset=utf-8", true},
    {".js", "text/javascript; charset=utf-8", true},
    {".wasm", "application/wasm", true},
    {".data", "application/octet-stream", true},
    {".webmanifest", "application/manifest+json", true},
    {".json", "application/json", true},
    {".css", "text/css; charset=utf-8", true},
    {".svg", "image/svg+xml", true},
    {".png", "image/png", false},
    {".ogg", "audio/ogg", false},
    {".ico", "image/vnd.microsoft.icon", false},
};

const TypeOf& typeOf(const fs::path& path) {
    static constexpr TypeOf unknown{"", "application/octet-stream", false};
    for (const TypeOf& known : types)
        if (path.extension() == known.extension) return known;
    return unknown;
}

std::string gzipOf(const std::string& plain) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return "";
    std::string out(deflateBound(&stream, plain.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return done ? out : "";
}

std::string brotliOf(const std::string& plain) {
    size_t size = BrotliEncoderMaxCompressedSize(plain.size());
    std::string out(size, '\0');
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, plain.size(),
                               reinterpret_cast<const uint8_t*>(plain.data()), &size,
                               reinterpret_cast<uint8_t*>(out.data())))
        return "";
    out.resize(size);
    return out;
}

// Half the file's digest is plenty to tell its versions apart.
std::string etagOf(const std::string& bytes) { return "\"" + sha256Hex(bytes).substr(0, 32) + "\""; }

PageFile readPageFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    PageFile file{typeOf(path).type, bytes.str(), "", "", ""};
    file.etag = etagOf(file.plain);
    if (typeOf(path).compressed) {
        file.gzipped = gzipOf(file.plain);
        file.brotli = brotliOf(file.plain);
        if (file.gzipped.size() >= file.plain.size()) file.gzipped.clear();
        if (file.brotli.size() >= file.plain.size()) file.brotli.clear();
    }
    return file;
}

bool accepts(const httplib::Request& request, const char* encoding) {
    return request.get_header_value("Accept-Encoding").find(encoding) != std::string::npos;
}

// The file's names carry no build's hash, so every visit asks whether a
// file changed (no-cache) and is answered 304 when it did not; the
// service worker fetches past the HTTP cache anyway.
void sendPageFile(const PageFile& file, const httplib::Request& request, httplib::Response& response) {
    response.set_header("Cache-Control", "no-cache");
    response.set_header("ETag", file.etag);
    response.set_header("Vary", "Accept-Encoding");
    if (request.get_header_value("If-None-Match") == file.etag) {
        response.status = 304;
        return;
    }
    const std::string* body = &file.plain;
    if (!file.brotli.empty() && accepts(request, "br")) {
        response.set_header("Content-Encoding", "br");
        body = &file.brotli;
    } else if (!file.gzipped.empty() && accepts(request, "gzip")) {
        response.set_header("Content-Encoding", "gzip");
        body = &file.gzipped;
    }
    // Given with its length, the body goes out as it is: the server would
    // compress a text body of its own accord, once more at every request.
    response.set_content_provider(body->size(), file.type.c_str(),
                                  [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                      return sink.write(body->data() + offset, length);
                                  });
}

}  // namespace

bool servePage(httplib::Server& server, const std::string& folder, std::string& error) {
    auto files = std::make_shared<std::map<std::string, PageFile>>();
    std::error_code problem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, problem)) {
        if (!entry.is_regular_file(problem)) continue;
        (*files)["/" + fs::relative(entry.path(), folder).generic_string()] = readPageFile(entry.path());
    }
    if (problem) {
        error = "cannot read " + folder + ": " + problem.message();
        return false;
    }
    if (!files->count("/index.html")) {
        error = folder + " has no index.html";
        return false;
    }
    (*files)["/"] = (*files)["/index.html"];
    server.Get(R"(/.*)", [files](const httplib::Request& request, httplib::Response& response) {
        const auto found = files->find(request.path);
        if (found == files->end()) {
            response.status = 404;
            return;
        }
        sendPageFile(found->second, request, response);
    });
    return true;
}

}  // namespace board
