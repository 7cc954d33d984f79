/*
 * Chooses the folder and file name that an export dialog starts with. The variant's path is one
 * value shared by every SaveFolder, while each object keeps its own last folder, set by remember
 * and read by start.
 */
#include "shell/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& exportVariant()
{
    static QString path;
    return path;
}

} // namespace

void SetExportVariant(const QString& variantPath)
{
    exportVariant() = variantPath;
}

QString SaveFolder::start() const
{
    if (!last_.isEmpty())
        return last_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void SaveFolder::remember(const QString& fileName)
{
    last_ = QFileInfo(fileName).absolutePath();
}

QString SaveFolder::proposal(const QString& title, const QString& part, const QString& suffix) const
{
    const QFileInfo variant(exportVariant());
    if (!exportVariant().isEmpty() && variant.dir().exists()) {
        // Only the last suffix is dropped, so "a.b.txt" with part "X/Y" and suffix ".png" gives
        // "a.b. X_Y.png".
        const QString name = variant.completeBaseName() + (part.isEmpty() ? QString() : ". " + FileNameOfTitle(part));
        return variant.dir().filePath(name + suffix);
    }
    return QDir(start()).filePath(FileNameOfTitle(title) + suffix);
}

QString FileNameOfTitle(const QString& title)
{
    // Trims the ends and turns inner runs of whitespace, line breaks included, into single spaces.
    QString name = title.simplified();
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QChar('_');
    return name;
}
