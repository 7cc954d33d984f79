#include "shell/file_bytes.h"

#include <climits>
#include <filesystem>
#include <fstream>

FileBytes ReadFileUpTo(const std::string& path, std::size_t maxBytes)
{
    namespace fs = std::filesystem;
    FileBytes result;
    std::error_code ec;
    const fs::file_status status = fs::status(fs::u8path(path), ec);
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
    std::ifstream in(fs::u8path(path), std::ios::binary);
    if (!in) {
        result.error = "Файл не читается: нет прав на чтение.";
        return result;
    }
    result.bytes.resize(maxBytes + 1);
    in.read(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()));
    result.bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        result.error = "Файл не читается.";
    else if (result.bytes.size() > maxBytes)
        result.tooLarge = true;
    if (!result.error.empty() || result.tooLarge)
        result.bytes.clear();
    return result;
}
