/*
 * Reads a regular file into memory up to a size limit and reports trouble in the returned
 * FileBytes. The kind of file is checked by path before opening and once more on the open
 * descriptor, then a loop gathers the bytes. Callers need to look at error and tooLarge first,
 * because an empty file gives empty bytes too.
 */
#include "shell/file_bytes.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kNotAFile = "Это не обычный файл (канал, устройство или сокет): такой не читается.";

} // namespace

FileBytes ReadFileUpTo(const std::string& path, std::size_t maxBytes)
{
    namespace fs = std::filesystem;
    FileBytes result;
    std::error_code ec;
    const fs::file_status status = fs::status(fs::u8path(path), ec);
    // A path that is too long also counts as not existing here, so ec is what separates the two
    // messages.
    if (!fs::exists(status)) {
        result.error = ec == std::errc::filename_too_long
                           ? "Путь к файлу длиннее, чем система позволяет открыть (" + std::to_string(PATH_MAX) +
                                 " байт): перенесите файл в папку ближе к началу диска."
                           : "Файл не найден.";
        return result;
    }
    if (fs::is_directory(status)) {
        result.error = "Это папка, а не файл.";
        return result;
    }
    if (!fs::is_regular_file(status)) {
        result.error = kNotAFile; // a pipe would wait for a writer forever
        return result;
    }
    // Without waiting, should a pipe have taken the file's place meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.error = "Файл не читается: нет прав на чтение.";
        return result;
    }
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        result.error = kNotAFile;
        return result;
    }
    // The extra byte reveals an oversized file: with a limit of 100, getting 101 bytes means too
    // large, while exactly 100 still fits.
    result.bytes.resize(maxBytes + 1);
    std::size_t got = 0;
    while (got < result.bytes.size()) {
        // One read may bring fewer bytes than asked, so reading goes on until 0 marks the end; an
        // interrupted call is repeated.
        const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            result.error = "Файл не читается.";
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.bytes.resize(got);
    if (result.error.empty() && got > maxBytes)
        result.tooLarge = true;
    if (!result.error.empty() || result.tooLarge)
        result.bytes.clear();
    return result;
}
