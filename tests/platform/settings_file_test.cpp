// What the player's home folder may hold in place of the settings file: the
// game tells it in one line and plays with the defaults, without blocking,
// aborting or reading without end.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/desktop/settings.h"
#include "platform/sdl/keymap.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

// Puts various things where the settings file belongs, reads them with readSettings and checks the
// return value, the resulting settings and the exact text on stderr. SettingsPlace gives each test
// a fresh folder and a path at which nothing exists yet. readAt does the reading and
// expectToldAndDefaults judges a refusal; the permission tests go through readAsAPlayer, which
// runs readAt in a child process without root's rights. TearDown gives the owner back the rights
// on the folder before deleting, because one test takes them all away and remove_all could not
// look inside.
class SettingsPlace : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/holdtheline-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        folder = dir / "holdtheline";
        path = (folder / "settings.ini").string();
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    fs::path dir, folder;
    std::string path;
};

// An unfilled Result has read true and defaults false, so one returned early, as when no pipe can
// be made, fails expectToldAndDefaults.
struct Result {
    bool read = true;
    std::string said;
    bool defaults = false;  // the settings, keys and pad all as the game starts
};

Result readAt(const std::string& path) {
    Settings settings;
    // Volume 99, scale 3 and the zeroed tables all differ from the defaults, so a reader that gave
    // up without writing the defaults would leave these behind and result.defaults would be false.
    settings.volume = 99;
    settings.windowScale = 3;
    KeyTable keys{};
    PadButtonTable pad{};
    Result result;
    result.said = testing_support::stderrOf([&] { result.read = readSettings(path, settings, keys, pad); });
    result.defaults = settings.volume == -1 && settings.windowScale == 0 && !settings.fullScreen &&
                      keys == defaultKeyTable() && pad == defaultPadButtons;
    return result;
}

void expectToldAndDefaults(const Result& result, const std::string& path, const std::string& why) {
    EXPECT_FALSE(result.read);
    EXPECT_TRUE(result.defaults);
    // The whole text is compared, so a second line fails as surely as a wrong path or reason.
    EXPECT_EQ(result.said, "holdtheline: cannot read the settings in " + path + " (" + why +
                               "); the game plays with the default settings\n");
}

// make is a plain function pointer, so the lambdas below cannot capture anything and get the path
// to fill as their argument.
struct PlaceCase {
    const char* name;
    void (*make)(const std::string& path);
    const char* why;
};

// googletest finds this overload by the argument's type; without it a failing case would be shown
// as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class StrangeSettingsFile : public SettingsPlace, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(StrangeSettingsFile, IsToldInOneLineAndTheDefaultsApply) {
    GetParam().make(path);
    expectToldAndDefaults(readAt(path), path, GetParam().why);
}

// The oversized file has 19 + 70000 = 70019 bytes, more than the 65536 of 64 KB. It opens with a
// valid scale = 2, so finding the default scale of 0 shows that nothing before the bound was
// applied either.
INSTANTIATE_TEST_SUITE_P(
    Places, StrangeSettingsFile,
    ::testing::Values(
        PlaceCase{"AFolder", [](const std::string& p) { fs::create_directory(p); }, "it is a folder"},
        // Opening a pipe waits for a writer that never comes.
        PlaceCase{"APipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "it is a pipe, not a file"},
        // A device that never ends.
        PlaceCase{"ALinkToDevZero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
                  "it is a device, not a file"},
        PlaceCase{"ALoopOfLinks",
                  [](const std::string& p) {
                      // Two links that point at each other can never be resolved; the system
                      // reports ELOOP, and its text is the reason expected.
                      fs::create_symlink(p + ".other", p);
                      fs::create_symlink(p, p + ".other");
                  },
                  "Too many levels of symbolic links"},
        PlaceCase{"ALinkToNothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
                  "it is a link to a file that does not exist"},
        PlaceCase{"AFileTooLargeForSettings",
                  [](const std::string& p) { std::ofstream(p) << "[window]\nscale = 2\n" << std::string(70000, '#'); },
                  "it is larger than 64 KB"}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// A link to a settings file is the file, and a file just within the bound is read.
TEST_F(SettingsPlace, ALinkToAFileAndALongFileAreRead) {
    const std::string target = (dir / "kept.ini").string();
    std::ofstream file(target);
    file << "[window]\nscale = 2\n";
    // Each comment line is 2 + 57 + 1 = 60 bytes, so the file comes to 60000 + 39 = 60039 bytes,
    // under the 65536 allowed. With the volume after all of them, 40 is found only if the file is
    // read to its end.
    for (int line = 0; line < 1000; ++line) file << "# " << std::string(57, '-') << "\n";
    file << "[sound]\nvolume = 40\n";
    file.close();
    ASSERT_GT(fs::file_size(target), 60000u);
    fs::create_symlink(target, path);
    Settings settings;
    KeyTable keys{};
    PadButtonTable pad{};
    bool read = false;
    EXPECT_EQ(testing_support::stderrOf([&] { read = readSettings(path, settings, keys, pad); }), "");
    EXPECT_TRUE(read);
    EXPECT_EQ(settings.windowScale, 2);
    EXPECT_EQ(settings.volume, 40);
}

TEST_F(SettingsPlace, NoFileIsNothingToTell) {
    // Nothing at the path is an ordinary start and reads as true, unlike the link to nothing
    // above, which is told.
    const Result result = readAt(path);
    EXPECT_TRUE(result.read);
    EXPECT_TRUE(result.defaults);
    EXPECT_EQ(result.said, "");
}

// Reads the file as a player who is not root, in a process of its own: root
// reads whatever the permissions say. The exit status carries what the
// reader returned and whether the defaults applied; stderr comes back whole.
Result readAsAPlayer(const std::string& path) {
    int said[2];
    if (pipe(said) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(said[0]);
        dup2(said[1], STDERR_FILENO);
        constexpr uid_t nobody = 65534;
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. Status 9 lies outside the 0 to 3 that a finished read can give, so the parent
        // can tell the two apart.
        if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(9);
        if (getuid() == 0) _exit(9);
        // readAt captures what the reader prints, so the text has to be written out again
        // afterwards to reach the pipe.
        const Result result = readAt(path);
        (void)!write(STDERR_FILENO, result.said.data(), result.said.size());
        // Bit 0 is read and bit 1 is defaults: a refused read that left the defaults exits with 2.
        // _exit keeps the child from running the exit handlers and flushing the buffers it copied
        // from the test program.
        _exit((result.read ? 1 : 0) | (result.defaults ? 2 : 0));
    }
    // While the parent held its own copy of the write end, the loop below would never see the end
    // of the pipe.
    close(said[1]);
    Result result;
    char chunk[512];
    // The pipe is drained before waitpid: a child with more to say than the pipe holds would block
    // in its write while the parent waited for it to exit.
    for (ssize_t got; (got = read(said[0], chunk, sizeof chunk)) > 0;) result.said.append(chunk, static_cast<size_t>(got));
    close(said[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 9) << "could not become a player who is not root";
    result.read = WEXITSTATUS(status) & 1;
    result.defaults = WEXITSTATUS(status) & 2;
    return result;
}

TEST_F(SettingsPlace, AFileThePlayerMayNotReadIsTold) {
    // mkdtemp makes a folder for its owner alone, so a child that gave up root could not get as
    // far as the file. Opening both folders leaves the file's own permissions as the only
    // obstacle.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(folder, fs::perms::all);
    std::ofstream(path) << "[window]\nscale = 2\n";
    fs::permissions(path, fs::perms::none);
    expectToldAndDefaults(readAsAPlayer(path), path, "Permission denied");
}

TEST_F(SettingsPlace, AFolderThePlayerMayNotReadIsTold) {
    fs::permissions(dir, fs::perms::all);
    std::ofstream(path) << "[window]\nscale = 2\n";
    // Closed last, since the file has to be created inside first. The file itself stays readable;
    // it is the way to it that is refused.
    fs::permissions(folder, fs::perms::none);
    expectToldAndDefaults(readAsAPlayer(path), path, "Permission denied");
}

}  // namespace
