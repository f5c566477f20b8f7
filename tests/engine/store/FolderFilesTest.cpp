// Whole files in the persistent folder, as the cross-promotion cache keeps them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "engine/base/Log.h"
#include "engine/store/FolderFiles.h"
#include "support/FifoGuard.h"

namespace lullwick::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A folder for the files inside a scratch folder, so that escapes from it would show.
class FolderFilesTest : public ::testing::Test {
  protected:
    FolderFilesTest() {
        fs::remove_all(root);
        fs::create_directories(root / "cache");
        std::ofstream(root / "outside") << "keep me";
    }
    ~FolderFilesTest() override {
        fs::permissions(root / "cache", fs::perms::owner_all);
        fs::remove_all(root);
    }
    std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (auto& e : fs::recursive_directory_iterator(root))
            names.insert(fs::relative(e.path(), root).string());
        return names;
    }
    fs::path root = fs::temp_directory_path() / ("lullwick-files-" + std::to_string(getpid()));
    FolderFiles files{root / "cache"};
    LogCapture log;
};

TEST_F(FolderFilesTest, WritesReadsAndRemovesWholeFiles) {
    EXPECT_FALSE(files.Exists("icons.json"));
    FolderFiles::ReadResult missing = files.Read("icons.json", 100);
    EXPECT_EQ(missing.error, FolderFiles::ReadError::Missing);
    EXPECT_THAT(missing.reason, HasSubstr("missing"));

    ASSERT_TRUE(files.WriteAtomic("icons.json", Bytes("[1, 2, 3]")));
    ASSERT_TRUE(files.WriteAtomic("icons.json", Bytes("[4]")));  // over the old one
    std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(files.WriteAtomic("icon-7.png", Bytes(binary)));
    ASSERT_TRUE(files.WriteAtomic("empty", {}));
    EXPECT_TRUE(files.Exists("icons.json"));
    EXPECT_EQ(files.Read("icons.json", 100).bytes, Bytes("[4]"));
    EXPECT_EQ(files.Read("icon-7.png", 4).bytes, Bytes(binary));  // exactly at the limit
    FolderFiles::ReadResult empty = files.Read("empty", 0);
    EXPECT_TRUE(empty.ok()) << empty.reason;
    EXPECT_TRUE(empty.bytes.empty());

    FolderFiles::ReadResult big = files.Read("icon-7.png", 3);
    EXPECT_EQ(big.error, FolderFiles::ReadError::TooLarge);
    EXPECT_TRUE(big.bytes.empty());
    fs::create_directory(root / "cache/folder");
    EXPECT_FALSE(files.Exists("folder"));
    EXPECT_EQ(files.Read("folder", 100).error, FolderFiles::ReadError::Unreadable);
    // No temporary is left behind.
    EXPECT_EQ(Listing(), (std::set<std::string>{"outside", "cache", "cache/icons.json",
                                                "cache/icon-7.png", "cache/empty",
                                                "cache/folder"}));

    EXPECT_TRUE(files.Remove("icons.json"));
    EXPECT_FALSE(files.Exists("icons.json"));
    EXPECT_TRUE(files.Remove("icons.json"));  // absent: fine
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FolderFilesTest, NamesThatAreNotPlainFileNamesTouchNothing) {
    ASSERT_TRUE(files.WriteAtomic("kept", Bytes("x")));
    std::set<std::string> before = Listing();
    const std::string refused[] = {
        "",           "../outside", "..",          "sub/file",     "/tmp/x",       "a\\b",
        ".hidden",    ".",          "a..b",        "tab\there",    "line\nfeed",   "bell\x07",
        std::string("nul\0x", 5),   std::string(101, 'a'),         "cache/../../outside",
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(FolderFiles::IsPlainName(name));
        EXPECT_FALSE(files.WriteAtomic(name, Bytes("gone")));
        EXPECT_FALSE(files.Exists(name));
        EXPECT_EQ(files.Read(name, 100).error, FolderFiles::ReadError::BadName);
        EXPECT_FALSE(files.Remove(name));
        EXPECT_EQ(log.Count("not a plain file name"), 4u);
    }
    EXPECT_EQ(Listing(), before);
    std::ifstream outside(root / "outside");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "keep me");
    EXPECT_TRUE(FolderFiles::IsPlainName(std::string(100, 'a')));
    EXPECT_TRUE(FolderFiles::IsPlainName("promo_icon-3.v2.png"));
}

// When the write cannot finish, the old content stays and no temporary is left.
TEST_F(FolderFilesTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(files.WriteAtomic("list.json", Bytes("old")));
    std::set<std::string> before = Listing();
    auto expectKept = [&](const char* why) {
        EXPECT_EQ(files.Read("list.json", 100).bytes, Bytes("old")) << why;
        EXPECT_EQ(Listing(), before) << why;
        EXPECT_TRUE(log.Contains("cannot write")) << why;
        EXPECT_TRUE(log.Contains("the old file is kept")) << why;
        log.Clear();
    };
    // A folder that cannot be written (the superuser writes anyway, so only others see it).
    if (geteuid() != 0) {
        fs::permissions(root / "cache", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(files.WriteAtomic("list.json", Bytes("new")));
        fs::permissions(root / "cache", fs::perms::owner_all);
        expectKept("read-only folder");
    }
    // A disk that fills up halfway through the temporary, for any user.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool wrote = files.WriteAtomic("list.json", std::vector<uint8_t>(5000, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(wrote);
    expectKept("full disk");
    // A folder that is not there at all.
    FolderFiles nowhere(root / "nowhere");
    EXPECT_FALSE(nowhere.WriteAtomic("list.json", Bytes("new")));
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_FALSE(fs::exists(root / "nowhere"));
}

// A child rewrites one file in a loop, switching between two contents of different sizes, and
// is killed at random moments. After every kill the file holds one of them whole.
TEST_F(FolderFilesTest, AKilledWriterLeavesTheOldOrTheNewContent) {
    const std::vector<uint8_t> a(40000, 'a'), b(90000, 'b');
    ASSERT_TRUE(files.WriteAtomic("promo.bin", a));
    std::mt19937 rng(20261224);
    for (int round = 0; round < 20; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            Log::SetEnabled(false);
            for (int i = 0;; ++i) {
                if (!files.WriteAtomic("promo.bin", i % 2 ? a : b)) _exit(4);
                if (i == 0 && write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(5);
            }
        }
        close(pipeFds[1]);
        int first = -1;
        ASSERT_EQ(read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 8000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped with " << WEXITSTATUS(status);
        FolderFiles::ReadResult r = files.Read("promo.bin", 1 << 20);
        ASSERT_TRUE(r.ok()) << "round " << round << ": " << r.reason;
        EXPECT_TRUE(r.bytes == a || r.bytes == b)
            << "round " << round << ": a torn file of " << r.bytes.size() << " bytes";
    }
    // What the kills left half-written goes when the folder is next taken; this process's own
    // temporaries (a write in progress) and files of other names stay.
    std::ofstream(root / "cache" / ".promo.bin.4194999-3.tmp") << "left by a kill";
    std::ofstream(root / "cache" / (".promo.bin." + std::to_string(getpid()) + "-77.tmp")) << "mine";
    std::ofstream(root / "cache" / "notes.tmp") << "not ours";
    EXPECT_GE(files.RemoveStaleTemporaries(), 1u);
    std::set<std::string> left;
    for (auto& e : fs::directory_iterator(root / "cache")) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"promo.bin", "notes.tmp",
                                           ".promo.bin." + std::to_string(getpid()) + "-77.tmp"}));
}

// A FIFO or a link under a kept file's name: refused at once, never read through, never
// waited on (a FIFO blocked every start, SIGTERM too; a link read /etc/hostname).
TEST_F(FolderFilesTest, OnlyRegularFilesAreReadAndNothingBlocks) {
    fs::create_symlink(root / "outside", root / "cache" / "icons.json");
    EXPECT_FALSE(files.Exists("icons.json"));
    FolderFiles::ReadResult link = files.Read("icons.json", 1000);
    EXPECT_EQ(link.error, FolderFiles::ReadError::Unreadable);
    EXPECT_THAT(link.reason, HasSubstr("a symbolic link"));
    EXPECT_TRUE(link.bytes.empty());

    FifoGuard fifo(root / "cache" / "list.json");
    ASSERT_TRUE(fifo.Made());
    EXPECT_FALSE(files.Exists("list.json"));
    FolderFiles::ReadResult pipe = files.Read("list.json", 1000);
    EXPECT_FALSE(fifo.Blocked()) << "Read waited on a FIFO";
    EXPECT_EQ(pipe.error, FolderFiles::ReadError::Unreadable);
    EXPECT_THAT(pipe.reason, HasSubstr("not a regular file"));
    // A write replaces the FIFO by a file of its own, as it would any file.
    ASSERT_TRUE(files.WriteAtomic("list.json", Bytes("[1]")));
    EXPECT_EQ(files.Read("list.json", 1000).bytes, Bytes("[1]"));
}

}  // namespace
}  // namespace lullwick::test
