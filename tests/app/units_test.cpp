// The units and typical ranges as the student copies them into the course
// work: a product with a raised dot, powers raised, and the ranges written
// with the separator the edits beside them show.
#include "automobile/auto_wizard.h"
#include "dynamics/dynamics_window_support.h"
#include "dynamics/motor_tsum_window.h"
#include "thermal/mini_at_window.h"
#include "tractor/trac_window.h"

#include <QLabel>

namespace {

class Units : public DynamicsWindowTest {};

QStringList LabelTexts(QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

TEST_F(Units, MomentsOfInertiaInKilogramSquareMetres)
{
    useEngine(true);
    computeAll();
    show(fmMotorTsum);
    QStringList found;
    for (const ShownField& field : fmMotorTsum->contents().fields)
        if (const QString caption = QString::fromStdString(field.caption); caption.startsWith("Момент инерции")) {
            found << caption;
            EXPECT_EQ(field.unit, "кг·м²") << field.caption;
        }
    EXPECT_EQ(found, QStringList({"Момент инерции Iо", "Момент инерции маховика Iм"}));
}

TEST_F(Units, AirResistanceFactorWithARaisedPower)
{
    for (QWidget* window : {static_cast<QWidget*>(fmAuto), static_cast<QWidget*>(fmMiniAT)}) {
        const QString all = LabelTexts(window).join('\n');
        EXPECT_TRUE(all.contains("Н·с²/м⁴")) << window->metaObject()->className();
        EXPECT_FALSE(all.contains("м4")) << window->metaObject()->className();
    }
}

// As the edits beside them: "0,2…0,4" on a Russian desktop.
TEST_F(Units, DataPageRangesWithTheLocalesSeparator)
{
    const QStringList ranges = {local("0.2…0.4"), local("0.07…0.08"), local("0.2…0.3"), local("1.1…1.2")};
    for (QWidget* wizard : {static_cast<QWidget*>(fmTrac), static_cast<QWidget*>(fmAuto)}) {
        SCOPED_TRACE(wizard->metaObject()->className());
        const QStringList texts = LabelTexts(wizard);
        for (const QString& range : ranges)
            EXPECT_TRUE(texts.contains(range)) << range.toStdString();
        EXPECT_FALSE(texts.join('\n').contains("...")) << texts.filter("...").join("|").toStdString();
    }
}

} // namespace
