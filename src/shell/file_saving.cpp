/*
 * Hands bytes to WriteWholeFile and, when a reason for failure comes back, words it for the user
 * and shows it in an error box.
 */
#include "shell/file_saving.h"

#include "shell/modal_seam.h"
#include "shell/shown_path.h"
#include "shell/whole_file.h"

#include <QDir>
#include <QFileInfo>

QString ShownPath(const QString& path)
{
    // The std::string argument selects the other ShownPath overload, so this is not a recursion.
    return QString::fromStdString(ShownPath(QDir::toNativeSeparators(path).toStdString()));
}

QString NotSavedMessage(const QString& what, const QString& path, const QString& why, bool oldFileKept)
{
    return what + " не сохранен в «" + ShownPath(path) + "»: " + why + "." +
           (oldFileKept ? QStringLiteral("\nПрежний файл не изменен.") : QString());
}

std::string WriteBytes(const QString& path, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return "не удалось составить его содержимое";
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return WriteWholeFile(path.toStdString(), view);
}

bool SaveBytes(const QString& path, const QByteArray& bytes, const QString& what, QWidget* parent)
{
    // Asked before writing, because afterwards an old file could not be told from one the attempt
    // itself had made.
    const bool existed = QFileInfo(path).isFile();
    const std::string why = WriteBytes(path, bytes);
    if (why.empty())
        return true;
    Seam::message(Seam::MessageKind::Error, NotSavedMessage(what, path, QString::fromStdString(why), existed), parent);
    return false;
}
