// The web page served beside the board (--page): every file as it lies,
// compressed once when the browser takes brotli or gzip, revalidated with
// its ETag, nothing outside the folder; the board's own routes unchanged.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board_program.h"

namespace {

namespace fs = std::filesystem;

class BoardPage : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("holdtheline-board-page-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "page" / "music");
        for (int i = 0; i < 400; ++i) page += "<p>Hold the line, soldier " + std::to_string(i) + ".</p>\n";
        std::ofstream(dir / "page" / "index.html") << page;
        for (int i = 0; i < 3000; ++i) music += static_cast<char>((i * 7919) % 251);
        std::ofstream(dir / "page" / "music" / "pista2.ogg", std::ios::binary) << music;
        std::ofstream(dir / "secret.txt") << "not the page's";
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::string page, music;
};

TEST_F(BoardPage, FilesComeWholeCompressedOnceAndRevalidated) {
    testing_support::BoardProgram board(dir, {"--workers", "0", "--page", (dir / "page").string()});
    ASSERT_GT(board.port(), 0);
    httplib::Client client = board.client();
    for (const char* encoding : {"br", "gzip"}) {
        auto decoded = client.Get("/", {{"Accept-Encoding", encoding}});
        ASSERT_TRUE(decoded) << encoding;
        EXPECT_EQ(decoded->status, 200);
        EXPECT_EQ(decoded->get_header_value("Content-Encoding"), encoding);
        EXPECT_EQ(decoded->get_header_value_count("Content-Encoding"), 1u) << "compressed once, not twice";
        EXPECT_EQ(decoded->body, page) << encoding;
    }
    client.set_decompress(false);
    auto raw = client.Get("/index.html", {{"Accept-Encoding", "br"}});
    ASSERT_TRUE(raw);
    EXPECT_LT(raw->body.size(), page.size() / 4);
    auto plain = client.Get("/index.html", {{"Accept-Encoding", "identity"}});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->has_header("Content-Encoding"));
    EXPECT_EQ(plain->body, page);
    EXPECT_EQ(plain->get_header_value("Cache-Control"), "no-cache");
    const std::string etag = plain->get_header_value("ETag");
    ASSERT_FALSE(etag.empty());
    EXPECT_EQ(client.Get("/index.html", {{"If-None-Match", etag}})->status, 304);
    auto sound = client.Get("/music/pista2.ogg", {{"Accept-Encoding", "br, gzip"}});
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->has_header("Content-Encoding")) << "a sound is not worth compressing";
    EXPECT_EQ(sound->body, music);
    for (const char* path : {"/secret.txt", "/../secret.txt", "/%2e%2e/secret.txt", "/none.js"})
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    EXPECT_EQ(client.Get("/board")->status, 200) << "the board's routes come first";
}

TEST_F(BoardPage, AFolderWithNoPageIsRefusedAtStart) {
    const testing_support::CommandRun run =
        testing_support::runBoardCommand(dir, {"--listen", "127.0.0.1:0", "--page", (dir / "page" / "music").string()});
    EXPECT_EQ(run.status, 1);
}

}  // namespace
