/*
 * Keeps a small text file beside a variant to tell other copies of the program who has it open.
 * take drops the previous lock, leaves one whose holder still counts as running and replaces a
 * stale one. lock_ is set only after a complete write, so release removes only a file this object
 * made.
 */
#include "app/variant_lock.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string hostName()
{
    char name[256] = {};
    // One byte is held back, so the zeroed buffer stays terminated even if the name is cut.
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string userName()
{
    if (const passwd* user = ::getpwuid(::geteuid()))
        return user->pw_name;
    return std::to_string(::geteuid());
}

std::map<std::string, std::string> readLock(const std::string& path)
{
    std::map<std::string, std::string> fields;
    std::ifstream in(fs::u8path(path));
    std::string line;
    // Keeps at most eight lines and 200 characters of a value, since the text ends up in a
    // message.
    for (int k = 0; k < 8 && std::getline(in, line); ++k)
        if (const auto eq = line.find('='); eq != std::string::npos)
            fields[line.substr(0, eq)] = line.substr(eq + 1, 200);
    return fields;
}

// The program that wrote the lock still runs (or runs on another computer,
// where it cannot be asked).
bool alive(const std::map<std::string, std::string>& lock)
{
    if (lock.count("host") == 0 || lock.at("host") != hostName())
        return true;
    long pid = 0;
    try {
        pid = std::stol(lock.count("pid") ? lock.at("pid") : std::string());
    } catch (const std::exception&) {
        return false;
    }
    // This process's own number does not count as another holder, so a copy can reopen its own
    // variant.
    if (pid <= 0 || pid == ::getpid())
        return false;
    // Signal 0 sends nothing and only tests for the process; EPERM means it exists but belongs to
    // another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

std::string VariantLock::lockPath(const std::string& variantPath)
{
    // "/a/b.tav" gives "/a/.~lock.b.tav#".
    const fs::path path = fs::u8path(variantPath);
    return (path.parent_path() / (".~lock." + path.filename().string() + "#")).string();
}

std::string VariantLock::holder(const std::string& variantPath)
{
    const auto lock = readLock(lockPath(variantPath));
    if (lock.empty() || !alive(lock))
        return {};
    std::string who = lock.count("user") ? lock.at("user") : std::string("неизвестный пользователь");
    if (lock.count("host"))
        who += " на компьютере " + lock.at("host");
    if (lock.count("since"))
        who += ", с " + lock.at("since");
    return who;
}

void VariantLock::take(const std::string& variantPath)
{
    const std::string path = lockPath(variantPath);
    if (path == lock_)
        return;
    release();
    // Another copy's lock stays; one left by a copy that ended is replaced.
    if (!holder(variantPath).empty())
        return;
    ::unlink(path.c_str());
    // O_EXCL makes this fail if another copy has created the file since the unlink; that copy then
    // keeps its lock.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    char since[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    ::localtime_r(&now, &local);
    std::strftime(since, sizeof since, "%d.%m.%Y %H:%M", &local);
    std::ostringstream text;
    text << "pid=" << ::getpid() << "\nhost=" << hostName() << "\nuser=" << userName() << "\nsince=" << since << "\n";
    const std::string bytes = text.str();
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (::close(fd) != 0 || !written) {
        ::unlink(path.c_str());
        return;
    }
    lock_ = path;
}

void VariantLock::release()
{
    if (!lock_.empty())
        ::unlink(lock_.c_str());
    lock_.clear();
}
