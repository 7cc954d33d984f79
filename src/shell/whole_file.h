// The one way the program writes a file: the bytes, made in memory first, go
// to a temporary file beside the target (same folder, so the rename cannot
// cross file systems), every write checked, flushed to the disk, closed and
// only then renamed over the target. A failure at any step leaves the old
// file as it was, or none, and no temporary file; so does an interrupt.
// A file replaced keeps its permissions; a file protected from writing, or
// not a plain file, is refused rather than replaced.
#pragma once

#include "shell/interrupt_cleanup.h"

#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

class WholeFile {
public:
    WholeFile() = default;
    ~WholeFile(); // a temporary file not committed is removed
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the temporary file beside `target`: "" or why it cannot be
    // written («target» не записать: …). Asked first, it tells an
    // unwritable target before any work is done.
    std::string open(const std::string& target);
    // Writes the bytes, flushes them to the disk and renames; "" or why not
    // («target» не записан: …).
    std::string commit(std::string_view bytes);
    // The reason alone of the last failure, in words a student can act on
    // ("нет места на диске"), for a message of the caller's own.
    const std::string& why() const { return why_; }

private:
    std::string fail(const std::string& why, const char* verb);
    void discard();

    std::string target_;
    std::string temporary_;
    std::string why_;
    int fd_ = -1;
    std::unique_ptr<InterruptCleanup> cleanup_;
};

// The bytes written whole to the target: "" or the reason alone (see
// WholeFile::why).
std::string WriteWholeFile(const std::string& target, std::string_view bytes);

// For tests: the system calls of the writer's steps, each replaceable by
// one that fails, so that a failure at every step can be shown to leave
// the old file and no temporary file.
struct WholeFileCalls {
    int (*create)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* bytes, size_t count);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
WholeFileCalls& WholeFileSystemCalls();
