// Saves what a test rendered into build/gallery/NAME.png for a look.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

inline QString GalleryPath(const QString& name)
{
    return QString(GALLERY_DIR) + "/" + name + ".png";
}

inline bool SaveToGallery(const QString& name, const QImage& image)
{
    return image.save(GalleryPath(name));
}

inline bool SaveToGallery(const QString& name, QWidget* widget)
{
    return widget->grab().save(GalleryPath(name));
}
