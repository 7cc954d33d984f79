// What a page hands over to the course document is what its widgets show:
// each result field with the caption and unit beside it, in the page's
// order, and its tables with their titles. The one place the contents are
// checked against the widgets themselves.
#include "app/page_reading.h"
#include "dynamics/dynamics_window_support.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "shell/radio_group.h"
#include "thermal/motor_window.h"

#include <QCheckBox>

namespace {

class PageContentsShown : public DynamicsWindowTest {};

QList<QStringList> Fields(const SectionContents& c)
{
    QList<QStringList> fields;
    for (const FieldRow& f : c.fields)
        fields << QStringList{f.caption, f.value, f.unit};
    return fields;
}

QList<QStringList> Fields(const PageContents& c)
{
    QList<QStringList> fields;
    for (const ShownField& f : c.fields)
        if (!f.text.empty()) // the widgets' reading skips an empty field
            fields << QStringList{QString::fromStdString(f.caption), QString::fromStdString(f.text),
                                  QString::fromStdString(f.unit)};
    return fields;
}

QList<QStringList> Tables(const SectionContents& c)
{
    QList<QStringList> tables;
    for (const PageTable& t : c.tables) {
        QStringList cells{t.title};
        for (const QStringList& row : t.rows)
            cells << row;
        tables << cells;
    }
    return tables;
}

QList<QStringList> Tables(const PageContents& c)
{
    QList<QStringList> tables;
    for (const ShownTable& t : c.tables) {
        QStringList cells{QString::fromStdString(t.title)};
        for (const std::vector<std::string>& row : t.rows)
            for (const std::string& cell : row)
                cells << QString::fromStdString(cell);
        tables << cells;
    }
    return tables;
}

void ExpectShown(QWidget* window, const PageContents& contents, bool hiddenColumns = false)
{
    SCOPED_TRACE(window->metaObject()->className());
    const SectionContents read = ReadPage(window);
    ASSERT_FALSE(read.fields.isEmpty() && read.tables.isEmpty());
    EXPECT_EQ(Fields(contents), Fields(read));
    if (!hiddenColumns) {
        EXPECT_EQ(Tables(contents), Tables(read));
    }
    EXPECT_EQ(read.lines.size(), static_cast<qsizetype>(contents.lines.size()));
}

TEST_F(PageContentsShown, EnginePagesAfterTheirCalculation)
{
    for (bool diesel : {false, true}) {
        SCOPED_TRACE(diesel ? "diesel" : "petrol");
        useEngine(diesel);
        computeAll();
        show(fmMotorPV);
        ExpectShown(fmMotorPV, fmMotorPV->contents());
        show(fmMotorTZ);
        // The forces' table hands over the columns the window leaves visible only.
        ExpectShown(fmMotorTZ, fmMotorTZ->contents(), true);
        show(fmMotorTsum);
        ExpectShown(fmMotorTsum, fmMotorTsum->contents());
    }
}

TEST_F(PageContentsShown, ThermalWindowForBothEngineKinds)
{
    for (bool diesel : {false, true}) {
        SCOPED_TRACE(diesel ? "diesel" : "petrol");
        fmMotor->rgMotor->setItemIndex(diesel ? 1 : 0);
        fmMotor->TipMotor();
        fmMotor->cbDemo->setChecked(false); // the engine data of the demonstration too
        fmMotor->bbtnDemoClick();
        ASSERT_TRUE(fmMotor->bbtnCalcClick());
        ExpectShown(fmMotor, fmMotor->contents());
    }
    ExpectShown(fmMotor, fmMotor->contents());
    ASSERT_EQ(fmMotor->contents().lines.size(), 1u);
    EXPECT_NE(fmMotor->contents().lines[0].find("∙Tz² +"), std::string::npos);
}

} // namespace
