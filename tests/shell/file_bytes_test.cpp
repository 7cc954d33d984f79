/*
 * Fills a temporary folder with small files and a named pipe and reads each with ReadFileUpTo
 * under a limit of 4 bytes. The result tells a reading that worked, an error text and a file over
 * the limit apart, so each case checks all three fields.
 */
#include "shell/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Reads up to the limit and no further; says what else stopped it.
TEST(FileBytes, ReadsUpToTheLimitAndTellsWhatStoppedIt)
{
    const fs::path dir = fs::temp_directory_path() / "tracauto_file_bytes_test";
    // Leftovers of an interrupted run would make mkfifo fail, since it refuses a name that exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "four", std::ios::binary) << "1234";
    std::ofstream(dir / "five", std::ios::binary) << "12345";
    // Opening for writing is enough to create the empty file.
    std::ofstream(dir / "empty", std::ios::binary);
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0); // no writer: opening it would wait forever

    // Exactly 4 bytes still pass; the fifth sets tooLarge, with no bytes and no error text.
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
        {"pipe", "", "Это не обычный файл (канал, устройство или сокет): такой не читается.", false},
        {"/dev/zero", "", "Это не обычный файл (канал, устройство или сокет): такой не читается.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileBytes read = ReadFileUpTo((dir / c.name).string(), 4); // an absolute name stays itself
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.tooLarge, c.tooLarge);
    }
    fs::remove_all(dir);
}

} // namespace
