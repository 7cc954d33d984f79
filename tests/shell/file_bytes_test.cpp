#include "shell/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Reads up to the limit and no further; says what else stopped it.
TEST(FileBytes, ReadsUpToTheLimitAndTellsWhatStoppedIt)
{
    const fs::path dir = fs::temp_directory_path() / "tracauto_file_bytes_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "four", std::ios::binary) << "1234";
    std::ofstream(dir / "five", std::ios::binary) << "12345";
    std::ofstream(dir / "empty", std::ios::binary);

    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
        bool tooLarge;
    } cases[] = {
        {"four", "1234", "", false},
        {"five", "", "", true},
        {"empty", "", "", false},
        {"none", "", "Файл не найден.", false},
        {".", "", "Это папка, а не файл.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileBytes read = ReadFileUpTo((dir / c.name).string(), 4);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.tooLarge, c.tooLarge);
    }
    fs::remove_all(dir);
}

} // namespace
