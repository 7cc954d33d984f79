#include "shell/whole_file.h"

#include "failing_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class WholeFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("whole_file_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string read(const fs::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    fs::path dir;
};

} // namespace

TEST_F(WholeFiles, ReplacesTheFileOnlyAtTheEnd)
{
    const fs::path target = dir / "итоги.csv";
    std::ofstream(target) << "old";
    WholeFile file;
    ASSERT_EQ(file.open(target.string()), "");
    EXPECT_EQ(read(target), "old"); // nothing changes before the commit
    EXPECT_EQ(entries(), 2u);
    EXPECT_EQ(file.commit("new sheet"), "");
    EXPECT_EQ(read(target), "new sheet");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(WholeFiles, AFileNeverCommittedLeavesNothing)
{
    {
        WholeFile file;
        ASSERT_EQ(file.open((dir / "a.csv").string()), "");
    }
    EXPECT_EQ(entries(), 0u);
}

// Failures root cannot write past: a folder that is a file, a target that
// is a folder. Told before anything is written.
TEST_F(WholeFiles, AnUnwritableTargetIsToldAtOpen)
{
    std::ofstream(dir / "file") << "x";
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "file" / "out.csv", "не папка"},
        {dir / "missing" / "out.csv", "нет такой папки"},
        {dir, "это папка"},
        {dir / std::string(300, 'x'), "слишком длинное имя"},
    };
    for (const auto& [target, says] : cases) {
        WholeFile file;
        const std::string error = file.open(target.string());
        EXPECT_NE(error.find(says), std::string::npos) << error;
        EXPECT_NE(file.commit("x"), "");
    }
    EXPECT_EQ(read(dir / "file"), "x");
    EXPECT_EQ(entries(), 1u);
}

// A write that fails half-way (here: the file size limit, which binds root
// too) leaves the old file as it was and no temporary file.
TEST_F(WholeFiles, AWriteFailingHalfWayLeavesTheOldFile)
{
    const fs::path target = dir / "out.csv";
    std::ofstream(target) << "old";
    WholeFile file;
    ASSERT_EQ(file.open(target.string()), "");
    rlimit before = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = file.commit(std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(error.find("не записан"), std::string::npos) << error;
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1u);
}

namespace {

class StepFailure : public WholeFiles, public ::testing::WithParamInterface<FailingWrite> {};

} // namespace

// Whatever step fails, the old file stays byte for byte, the reason is
// told and no temporary file is left.
TEST_P(StepFailure, LeavesTheOldFileAndNoTemporaryFile)
{
    const FailingStep failing(GetParam());
    const fs::path target = dir / "вариант.tav";
    const std::string old("old\r\nbytes\0kept", 15);
    std::ofstream(target, std::ios::binary) << old;
    const std::string why = WriteWholeFile(target.string(), std::string(50000, 'n'));
    EXPECT_NE(why.find(GetParam().says), std::string::npos) << why;
    EXPECT_EQ(read(target), old);
    EXPECT_EQ(entries(), 1u);
    // And a file that was not there is still not there.
    const std::string fresh = WriteWholeFile((dir / "new.csv").string(), "x");
    EXPECT_NE(fresh, "");
    EXPECT_EQ(entries(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, StepFailure, ::testing::ValuesIn(kFailingWrites),
                         [](const ::testing::TestParamInfo<FailingWrite>& info) {
                             std::string name = std::string(info.param.step) + "_" + std::to_string(info.param.error);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// A file replaced keeps its permissions; a new one gets the user's umask;
// the temporary file is closed in every program this one starts.
TEST_F(WholeFiles, KeepsPermissionsAndClosesOnExec)
{
    const fs::path kept = dir / "kept.csv";
    std::ofstream(kept) << "old";
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(WriteWholeFile(kept.string(), "new"), "");
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const mode_t before = ::umask(027);
    EXPECT_EQ(WriteWholeFile((dir / "fresh.csv").string(), "new"), "");
    ::umask(before);
    EXPECT_EQ(fs::status(dir / "fresh.csv").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    WholeFile open;
    ASSERT_EQ(open.open((dir / "open.csv").string()), "");
    int temporaries = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const fs::path points = fs::read_symlink(entry.path(), ec);
        if (ec || points.parent_path() != dir || points.filename().string().rfind(".open.csv.", 0) != 0)
            continue;
        ++temporaries;
        EXPECT_TRUE(::fcntl(std::stoi(entry.path().filename().string()), F_GETFD) & FD_CLOEXEC);
    }
    EXPECT_EQ(temporaries, 1);
}

// Refused before anything is written: a file protected from writing, a
// pipe or device in the target's place. A link is written through.
TEST_F(WholeFiles, ReadOnlyAndOddTargetsAreRefusedLinksFollowed)
{
    const fs::path locked = dir / "locked.tav";
    std::ofstream(locked) << "old";
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(WriteWholeFile(locked.string(), "new"), "файл защищен от записи");
    EXPECT_EQ(read(locked), "old");

    const fs::path pipe = dir / "pipe.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_NE(WriteWholeFile(pipe.string(), "new").find("не обычный файл"), std::string::npos);
    EXPECT_NE(WriteWholeFile("/dev/full", "new").find("не обычный файл"), std::string::npos);

    fs::create_directory(dir / "real");
    std::ofstream(dir / "real" / "v.tav") << "old";
    fs::create_symlink("real/v.tav", dir / "link.tav");
    EXPECT_EQ(WriteWholeFile((dir / "link.tav").string(), "new"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "link.tav"));
    EXPECT_EQ(read(dir / "real" / "v.tav"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);
}

// A name as long as a file system takes still has room for the temporary
// file beside it.
TEST_F(WholeFiles, TheLongestNameIsWritten)
{
    std::string name;
    while (name.size() + 2 <= 250)
        name += "я";
    EXPECT_EQ(WriteWholeFile((dir / (name + ".csv")).string(), "x"), "");
    EXPECT_EQ(read(dir / (name + ".csv")), "x");
    EXPECT_EQ(entries(), 1u);
}

// A disk that fills up for real: a small memory file system, where the
// machine lets the test mount one.
TEST_F(WholeFiles, AFullDiskLeavesTheOldFile)
{
    const fs::path disk = dir / "disk";
    fs::create_directory(disk);
    if (std::system(("mount -t tmpfs -o size=16k tmpfs '" + disk.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no tmpfs may be mounted here (needs root outside a restricted container)";
    const fs::path target = disk / "вариант.tav";
    const std::string old(4700, 'o');
    std::ofstream(target, std::ios::binary) << old;
    std::ofstream(disk / "filler", std::ios::binary) << std::string(8192, 'f');
    const std::string why = WriteWholeFile(target.string(), std::string(6000, 'n'));
    const std::string kept = read(target);
    const auto left = std::distance(fs::directory_iterator(disk), fs::directory_iterator());
    std::system(("umount '" + disk.string() + "'").c_str());
    EXPECT_EQ(why, "нет места на диске");
    EXPECT_EQ(kept, old);
    EXPECT_EQ(left, 2);
}
