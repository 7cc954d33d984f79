#include "shell/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string reason(int error)
{
    switch (error) {
    case ENOENT:
        return "нет такой папки";
    case ENOTDIR:
        return "часть пути — не папка";
    case EACCES:
    case EPERM:
        return "нет прав на запись";
    case ENOSPC:
    case EDQUOT:
        return "нет места на диске";
    case EFBIG:
        return "файл больше, чем позволено";
    case EROFS:
        return "диск только для чтения";
    case EISDIR:
        return "это папка";
    default:
        return std::strerror(error);
    }
}

} // namespace

WholeFile::~WholeFile()
{
    discard();
}

void WholeFile::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
    cleanup_.reset();
}

std::string WholeFile::open(const std::string& target)
{
    namespace fs = std::filesystem;
    discard();
    target_ = target;
    const fs::path path = fs::u8path(target);
    struct stat st = {};
    if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return "«" + target + "» — это папка, а не файл";
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0)
        return "«" + target + "» не записать: " + reason(errno);
    temporary_ = name.data();
    cleanup_ = std::make_unique<InterruptCleanup>(temporary_);
    // A new file gets the permissions a plain file gets, not mkstemp's 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
    return {};
}

std::string WholeFile::commit(std::string_view bytes)
{
    if (fd_ < 0)
        return "«" + target_ + "» не открыт для записи";
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            discard();
            return "«" + target_ + "» не записан: " + reason(error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd_) != 0 || ::close(fd_) != 0) {
        const int error = errno;
        fd_ = -1;
        discard();
        return "«" + target_ + "» не записан: " + reason(error);
    }
    fd_ = -1;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        discard();
        return "«" + target_ + "» не записан: " + reason(error);
    }
    temporary_.clear();
    cleanup_.reset();
    return {};
}
