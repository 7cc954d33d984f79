// The one writer's steps made to fail, one at a time, for the tests of every
// kind of file the program writes: whatever step fails, the old file stays
// byte for byte, the user is told why and no temporary file is left.
#pragma once

#include "shell/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <string>
#include <unistd.h>

struct FailingWrite {
    const char* step; // create, write, short write, fsync, close, rename
    int error;
    std::string says; // what the reason says
};

inline void PrintTo(const FailingWrite& f, std::ostream* os)
{
    *os << f.step << " " << f.error;
}

// Every step, with an error it may well meet.
inline const FailingWrite kFailingWrites[] = {
    {"create", EACCES, "нет прав на запись в папку «"},
    {"create", EROFS, "диск только для чтения"},
    {"write", ENOSPC, "нет места на диске"},
    {"short write", ENOSPC, "нет места на диске"}, // a part written, then the disk is full
    {"write", EIO, "ошибка ввода-вывода"},
    {"fsync", EIO, "ошибка ввода-вывода"},
    {"close", EDQUOT, "нет места на диске"},
    {"rename", EXDEV, "ошибка системы № " + std::to_string(EXDEV)},
};

// While it lives, the step fails with its error.
class FailingStep {
public:
    explicit FailingStep(const FailingWrite& failing) : saved_(WholeFileSystemCalls())
    {
        error() = failing.error;
        WholeFileCalls& calls = WholeFileSystemCalls();
        const std::string step = failing.step;
        if (step == "create")
            calls.create = [](const char*, int, mode_t) { return errno = error(), -1; };
        if (step == "write")
            calls.write = [](int, const void*, size_t) -> ssize_t { return errno = error(), -1; };
        if (step == "short write")
            calls.write = [](int fd, const void* bytes, size_t count) -> ssize_t {
                return count > 10 ? ::write(fd, bytes, 10) : (errno = error(), -1);
            };
        if (step == "fsync")
            calls.fsync = [](int) { return errno = error(), -1; };
        if (step == "close")
            calls.close = [](int fd) { return ::close(fd), errno = error(), -1; };
        if (step == "rename")
            calls.rename = [](const char*, const char*) { return errno = error(), -1; };
    }
    ~FailingStep() { WholeFileSystemCalls() = saved_; }
    FailingStep(const FailingStep&) = delete;
    FailingStep& operator=(const FailingStep&) = delete;

private:
    static int& error()
    {
        static int value = 0;
        return value;
    }

    WholeFileCalls saved_;
};
