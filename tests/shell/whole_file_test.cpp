#include "shell/whole_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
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
