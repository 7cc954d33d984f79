#include "shell/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString FileNameOfTitle(const QString& title)
{
    QString name = title.simplified();
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QChar('_');
    return name;
}
