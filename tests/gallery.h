// Saves what a test rendered into build/gallery/NAME.png for a look; the
// run under the Russian locale saves NAME_ru.png beside it.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

inline QString GalleryPath(const QString& name)
{
    const bool russian = qEnvironmentVariable("LC_ALL").startsWith("ru");
    return QString(GALLERY_DIR) + "/" + name + (russian ? "_ru" : "") + ".png";
}

inline bool SaveToGallery(const QString& name, const QImage& image)
{
    return image.save(GalleryPath(name));
}

inline bool SaveToGallery(const QString& name, QWidget* widget)
{
    return widget->grab().save(GalleryPath(name));
}
