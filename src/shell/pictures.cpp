#include "shell/pictures.h"

#include <QImageReader>

// Outside any namespace: the resource's registration function is global.
static bool RegisterPictures()
{
    Q_INIT_RESOURCE(pictures);
    return true;
}

QPixmap Picture(const QString& name)
{
    [[maybe_unused]] static const bool registered = RegisterPictures();
    // The built-in PNG reader alone: a reader left to recognise the file
    // first loads every image format plugin installed.
    QImageReader reader(":/pictures/" + name, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
