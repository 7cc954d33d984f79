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

TEST(Pictures, EveryPictureOfTheProgramIsThere)
{
    struct Case {
        const char* name;
        QSize size;
    } cases[] = {
        {"tractor.png", {48, 48}},      {"automobile.png", {48, 48}},      {"engine.png", {48, 48}},
        {"pv_petrol.png", {232, 256}},  {"pv_petrol_turbo.png", {232, 256}}, {"pv_diesel.png", {232, 256}},
        {"pv_diesel_turbo.png", {232, 256}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Picture(c.name).size(), c.size) << c.name;
    EXPECT_TRUE(Picture("none.png").isNull());
}

// Asking the image plugins to recognise a picture loads all of them, a cost
// at every start for nothing: the pictures are PNG.
TEST(Pictures, ReadWithoutLoadingImagePlugins)
{
    if (ImagePluginLoaded())
        GTEST_SKIP() << "an earlier test in this process loaded them";
    EXPECT_FALSE(Picture("tractor.png").isNull());
    EXPECT_FALSE(Picture("pv_diesel.png").isNull());
    EXPECT_FALSE(ImagePluginLoaded());
}

} // namespace
