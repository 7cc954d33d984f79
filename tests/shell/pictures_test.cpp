// The program's pictures are vector drawings: each is there and draws as
// sharp on a screen scaled by 2 as on a plain one, not as a doubled bitmap.
#include "shell/pictures.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Whether an image format plugin is loaded into this process.
bool ImagePluginLoaded()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Pixels of the sharp image that differ from the plain one doubled: the
// detail that a doubled bitmap lacks.
int FinerPixels(const QImage& plain, const QImage& sharp)
{
    const QImage doubled = plain.scaled(sharp.size()).convertToFormat(QImage::Format_RGB32);
    const QImage fine = sharp.convertToFormat(QImage::Format_RGB32);
    int differ = 0;
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x) {
            const QRgb a = doubled.pixel(x, y), b = fine.pixel(x, y);
            differ += std::abs(qGray(a) - qGray(b)) > 48;
        }
    return differ;
}

int Inked(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < 200;
    return inked;
}

struct Case {
    const char* name;
    QSize size;
};

const Case kPictures[] = {
    {"tractor.svg", {48, 48}},       {"automobile.svg", {48, 48}},      {"engine.svg", {48, 48}},
    {"pv_petrol.svg", {232, 256}},   {"pv_petrol_turbo.svg", {232, 256}}, {"pv_diesel.svg", {232, 256}},
    {"pv_diesel_turbo.svg", {232, 256}},
};

TEST(Pictures, EachDrawsSharpAtScaleTwo)
{
    for (const Case& c : kPictures) {
        SCOPED_TRACE(c.name);
        const PictureView view(c.name);
        const QImage plain = view.render(c.size, 1);
        const QImage sharp = view.render(c.size, 2);
        ASSERT_EQ(plain.size(), c.size);
        ASSERT_EQ(sharp.size(), c.size * 2);
        EXPECT_GT(Inked(plain), c.size.width() * c.size.height() / 50);
        EXPECT_GT(FinerPixels(plain, sharp), Inked(plain) / 10);
    }
    EXPECT_TRUE(PictureView("none.svg").render({10, 10}, 1).isNull());
}

TEST(Pictures, IconsAtEverySizeAndRatio)
{
    for (const char* name : {"tractor.svg", "automobile.svg", "engine.svg"}) {
        const QIcon icon = PictureIcon(name);
        for (const double ratio : {1.0, 2.0}) {
            const QPixmap pixmap = icon.pixmap(QSize(48, 48), ratio);
            EXPECT_EQ(pixmap.size(), QSize(48, 48) * ratio) << name << " " << ratio;
            EXPECT_EQ(qAlpha(pixmap.toImage().pixel(0, 0)), 0) << "a transparent ground";
        }
    }
}

// The pictures are drawn by the SVG renderer: no image plugin is loaded
// for them, a cost at every start for nothing.
TEST(Pictures, DrawnWithoutLoadingImagePlugins)
{
    if (ImagePluginLoaded())
        GTEST_SKIP() << "an earlier test in this process loaded them";
    EXPECT_FALSE(PictureView("pv_diesel.svg").render({232, 256}, 1).isNull());
    EXPECT_FALSE(PictureIcon("tractor.svg").pixmap(48, 48).isNull());
    EXPECT_FALSE(ImagePluginLoaded());
}

} // namespace
