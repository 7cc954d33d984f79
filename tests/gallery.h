// Saves what a test rendered into build/gallery/NAME.png for a look; the
// run under the Russian locale saves NAME_ru.png beside it, the run on a
// screen scaled by 2 NAME_x2.png.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QString>
#include <QWidget>

// Laid out as the event loop would before painting: a window that sizes a
// grid as it shows has its layouts follow only when their posted requests
// are handled.
inline void SettleLayouts()
{
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

inline QString GalleryPath(const QString& name)
{
    const bool russian = qEnvironmentVariable("LC_ALL").startsWith("ru");
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    const bool scaled = !scale.isEmpty() && scale != "1";
    return QString(GALLERY_DIR) + "/" + name + (russian ? "_ru" : "") + (scaled ? "_x" + scale : "") + ".png";
}

inline bool SaveToGallery(const QString& name, const QImage& image)
{
    return image.save(GalleryPath(name));
}

inline bool SaveToGallery(const QString& name, QWidget* widget)
{
    SettleLayouts();
    return widget->grab().save(GalleryPath(name));
}
