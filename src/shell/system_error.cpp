/*
 * Turns an errno value into a short Russian phrase: common codes have their own text, and the rest
 * fall through to a general phrase with the code's symbolic name or number.
 */
#include "shell/system_error.h"

#include <cerrno>
#include <cstring>

std::string SystemErrorText(int code)
{
    switch (code) {
    case ENOENT:
        return "нет такого файла или папки";
    case ENOTDIR:
        return "часть пути — не папка";
    case EISDIR:
        return "это папка";
    case EEXIST:
        return "такой файл уже есть";
    case EACCES:
    case EPERM:
        return "нет прав";
    case ENOSPC:
    case EDQUOT:
        return "нет места на диске";
    case EFBIG:
        return "файл больше, чем позволено";
    case EROFS:
        return "диск только для чтения";
    case ENAMETOOLONG:
        return "слишком длинное имя";
    case ENOEXEC:
        return "это не программа";
    case ENOMEM:
        return "не хватает памяти";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case EAGAIN:
        return "система не дает начать еще один процесс";
    case E2BIG:
        return "слишком длинная командная строка";
    case EIO:
        return "ошибка ввода-вывода";
    case EXDEV:
        return "файл на другом диске";
    case EINTR:
        return "прервано сигналом";
    default:
        break;
    }
    // strerrorname_np is a glibc extension that gives the symbolic name, or null for a number it
    // does not know. The number itself is shown then, so 9999 gives "системная ошибка 9999".
    const char* name = strerrorname_np(code);
    return "системная ошибка " + (name ? std::string(name) : std::to_string(code));
}
