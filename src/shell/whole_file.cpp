#include "shell/whole_file.h"

#include "shell/shown_path.h"
#include "shell/utf8_text.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

int createFile(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

std::string inQuotes(const std::string& path)
{
    return "«" + ShownPath(path) + "»";
}

// Why a step failed, for the target in `folder`.
std::string reason(int error, const std::string& folder)
{
    switch (error) {
    case ENOENT:
        return "нет такой папки " + inQuotes(folder);
    case ENOTDIR:
        return "в пути к папке " + inQuotes(folder) + " есть файл, а не папка";
    case EACCES:
    case EPERM:
        return "нет прав на запись в папку " + inQuotes(folder);
    case ENOSPC:
    case EDQUOT:
        return "нет места на диске";
    case EFBIG:
        return "файл больше, чем позволяет система";
    case EROFS:
        return "диск только для чтения";
    case EISDIR:
        return "это папка, а не файл";
    case ENAMETOOLONG:
        return "слишком длинное имя файла или пути";
    case ELOOP:
        return "в пути слишком много ссылок";
    case EIO:
        return "ошибка ввода-вывода: диск неисправен или отключен";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    default:
        return "ошибка системы № " + std::to_string(error);
    }
}

// The start of a name, at most `bytes` long, not cut inside a character.
std::string nameStart(const std::string& name, std::size_t bytes)
{
    std::size_t end = 0;
    for (std::size_t at = 0; at < name.size();) {
        char32_t code = 0;
        const std::size_t length = std::max<std::size_t>(1, Utf8Sequence(name, at, code));
        if (at + length > bytes)
            break;
        at += length;
        end = at;
    }
    return name.substr(0, end);
}

// A fresh name for the temporary file: hidden, after the target, short
// enough for any file system whatever the target's length.
std::string temporaryName(const fs::path& folder, const std::string& fileName)
{
    static std::mt19937_64 random{std::random_device{}()};
    constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tag;
    for (int k = 0; k < 8; ++k)
        tag += letters[random() % (sizeof letters - 1)];
    return (folder / ("." + nameStart(fileName, 200) + "." + tag + ".tmp")).string();
}

} // namespace

WholeFileCalls& WholeFileSystemCalls()
{
    static WholeFileCalls calls = {createFile, ::write, ::fsync, ::close, ::rename};
    return calls;
}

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

std::string WholeFile::fail(const std::string& why, const char* verb)
{
    discard();
    why_ = why;
    return inQuotes(target_) + " не " + verb + ": " + why;
}

std::string WholeFile::open(const std::string& target)
{
    discard();
    target_ = target;
    why_.clear();
    fs::path path = fs::u8path(target);
    struct stat st = {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return fail("это папка, а не файл", "записать");
    if (exists && !S_ISREG(st.st_mode))
        return fail("это не обычный файл, а устройство или канал", "записать");
    // Read-only by its permissions (which root would write past) or to us.
    if (exists && (st.st_mode & 0222) == 0)
        return fail("файл защищен от записи", "записать");
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return fail(errno == EROFS ? reason(EROFS, {}) : "файл защищен от записи", "записать");
    // A link is written through: the file it names is replaced, the link stays.
    struct stat link = {};
    if (exists && ::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        const fs::path real = fs::canonical(path, ec);
        if (!ec)
            path = real;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string fileName = path.filename().string();
    if (fileName.size() > NAME_MAX)
        return fail("слишком длинное имя файла", "записать");
    const WholeFileCalls& calls = WholeFileSystemCalls();
    // A new file gets the permissions the user's umask gives a plain file;
    // a replaced one keeps its own (set below, where no umask applies).
    const mode_t mode = exists ? 0600 : 0666;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = temporaryName(folder, fileName);
        fd_ = calls.create(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        return fail(reason(error, folder.string()), "записать");
    }
    cleanup_ = std::make_unique<InterruptCleanup>(temporary_);
    if (exists) {
        ::fchmod(fd_, st.st_mode & 07777);
        // Another owner's file, where we may not give it back, becomes
        // ours, as a copy would.
        const int owned = ::fchown(fd_, st.st_uid, st.st_gid);
        static_cast<void>(owned);
    }
    target_ = path.string();
    return {};
}

std::string WholeFile::commit(std::string_view bytes)
{
    if (fd_ < 0)
        return why_.empty() ? fail("файл не открыт для записи", "записан") : inQuotes(target_) + " не записан: " + why_;
    const WholeFileCalls& calls = WholeFileSystemCalls();
    const std::string folder = fs::u8path(target_).parent_path().string();
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = calls.write(fd_, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(reason(n < 0 ? errno : ENOSPC, folder), "записан");
        written += static_cast<std::size_t>(n);
    }
    if (calls.fsync(fd_) != 0)
        return fail(reason(errno, folder), "записан");
    const int fd = fd_;
    fd_ = -1; // closed, whatever close says
    if (calls.close(fd) != 0)
        return fail(reason(errno, folder), "записан");
    if (calls.rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail(reason(errno, folder), "записан");
    temporary_.clear();
    cleanup_.reset();
    // The new name itself on the disk too; the file is whole either way.
    if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

std::string WriteWholeFile(const std::string& target, std::string_view bytes)
{
    WholeFile file;
    if (!file.open(target).empty() || !file.commit(bytes).empty())
        return file.why();
    return {};
}
