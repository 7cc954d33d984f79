// A file replaced only when written whole: the bytes go to a temporary file
// beside it (same folder, so the rename cannot cross file systems), which
// is renamed over it at the end. A failed write leaves the old file, or
// none, and no temporary file; so does an interrupted one.
#pragma once

#include "shell/interrupt_cleanup.h"

#include <memory>
#include <string>
#include <string_view>

class WholeFile {
public:
    WholeFile() = default;
    ~WholeFile(); // a temporary file not committed is removed
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the temporary file beside `target`: "" or why it cannot be
    // written (Russian, with the system's reason). Asked first, it tells an
    // unwritable target before any work is done.
    std::string open(const std::string& target);
    // Writes the bytes, flushes them to the disk and renames; "" or why not.
    std::string commit(std::string_view bytes);

private:
    void discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    std::unique_ptr<InterruptCleanup> cleanup_;
};
