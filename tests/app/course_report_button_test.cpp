// "Отчет PDF…" as the student meets it: on the last page of each wizard the
// document of what the windows show, the same as the program makes without a
// user from the same inputs; the wizard stays as it was. In the thermal
// window the button calculates first. A cancelled or failed save is told
// as such.
#include "app/course_pages.h"
#include "app/main_window.h"
#include "app/variant_file.h"
#include "automobile/auto_wizard.h"
#include "pdf_reader.h"
#include "shell/course_report.h"
#include "automobile/econ_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"
#include "wizard_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class CourseReportButton : public DemoWizardTest {
protected:
    // The save dialog answers with the file; how often it was asked.
    int* answerSave(const QString& fileName)
    {
        asked_ = 0;
        Seam::setSaveFileHandler([this, fileName](const Seam::SaveFileRequest& request) {
            ++asked_;
            EXPECT_EQ(request.filters, QStringList{"Документ PDF (*.pdf)"});
            EXPECT_TRUE(request.proposedPath.endsWith(".pdf"));
            return Seam::SaveFileAnswer{fileName, 0};
        });
        return &asked_;
    }

    // The program's own PDF of the same calculation, without a user.
    static QStringList HeadlessPages(const QStringList& args, const QString& file)
    {
        QProcess program;
        program.start(TRACAUTO_PROGRAM, QStringList{"--report"} + args + QStringList{"--pdf", file});
        EXPECT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        return pdf_reader::PageTexts(file);
    }

private:
    int asked_ = 0;
};

struct WizardCase {
    const char* name;
    CourseWork work;
    const char* report;
};

void PrintTo(const WizardCase& c, std::ostream* os)
{
    *os << c.name;
}

class WizardReport : public CourseReportButton, public ::testing::WithParamInterface<WizardCase> {};

TEST_P(WizardReport, LastPageWritesWhatTheProgramWritesWithoutAUser)
{
    const WizardCase& c = GetParam();
    state().bCalcMotor = true;
    state().bNoZ = true; // as the main window starts
    QDialog* wizard = c.work == CourseWork::Tractor ? static_cast<QDialog*>(fmTrac) : fmAuto;
    QTabWidget* pages = c.work == CourseWork::Tractor ? fmTrac->pcAT : fmAuto->pcAT;
    QPushButton* report = c.work == CourseWork::Tractor ? fmTrac->bbtnReport : fmAuto->bbtnReport;
    QPushButton* done = c.work == CourseWork::Tractor ? fmTrac->bbtnTagForward : fmAuto->bbtnEconForward;
    wizard->show();
    QApplication::processEvents();
    (c.work == CourseWork::Tractor ? fmTrac->bbtnInputForward : fmAuto->bbtnInputForward)->click();
    fmMotor->bbtnDemoClick();
    ASSERT_EQ(WalkToLastPage(c.work), QStringList());
    (c.work == CourseWork::Tractor ? fmTag->bbtnGrTag : fmEcon->bbtnGrEcon)->click();
    ASSERT_TRUE(done->isEnabled());
    ASSERT_TRUE(report->isVisible());
    QWidget* lastPage = pages->currentWidget();
    QWidget* embedded = ActiveDetailForm;

    QTemporaryDir folder;
    const QString pdf = folder.filePath("course.pdf");
    const int* asked = answerSave(pdf);
    report->click();
    EXPECT_EQ(*asked, 1);
    EXPECT_EQ(messageTexts(), QStringList());
    const QStringList shown = pdf_reader::PageTexts(pdf);
    EXPECT_EQ(shown, HeadlessPages({c.report, "thermal=1"}, folder.filePath("headless.pdf")));
    EXPECT_GT(shown.size(), 10);

    // The wizard as it was: on its last page, the window in it, "Готово" on.
    EXPECT_EQ(pages->currentWidget(), lastPage);
    EXPECT_EQ(ActiveDetailForm, embedded);
    EXPECT_TRUE(embedded->isVisible());
    EXPECT_TRUE(done->isEnabled());
    EXPECT_TRUE(wizard->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothWizards, WizardReport,
                         ::testing::Values(WizardCase{"Tractor", CourseWork::Tractor, "tractor"},
                                           WizardCase{"Automobile", CourseWork::Automobile, "automobile"}),
                         [](const ::testing::TestParamInfo<WizardCase>& info) { return std::string(info.param.name); });

// On its own the thermal window offers the document and calculates first;
// embedded in a wizard it leaves the document to the wizard.
TEST_F(CourseReportButton, ThermalWindowCalculatesFirst)
{
    fmMotor->show();
    QApplication::processEvents();
    EXPECT_TRUE(fmMotor->bbtnReport->isVisible());
    fmMotor->cbDemo->setChecked(false); // the engine data of the demonstration too
    fmMotor->bbtnDemoClick();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("thermal.pdf");
    const int* asked = answerSave(pdf);

    fmMotor->inputEdit("Nen")->clear();
    fmMotor->bbtnReport->click();
    EXPECT_EQ(messageTexts(), QStringList{"Не все данные введены!"});
    EXPECT_EQ(*asked, 0);
    EXPECT_FALSE(QFile::exists(pdf));

    Seam::clearMessages();
    fmMotor->inputEdit("Nen")->setText("85");
    fmMotor->bbtnReport->click();
    EXPECT_EQ(messageTexts(), QStringList());
    EXPECT_EQ(*asked, 1);
    const QStringList pages = pdf_reader::PageTexts(pdf);
    EXPECT_EQ(pages, HeadlessPages({"thermal"}, folder.filePath("headless.pdf")));
    fmMotor->hide();

    state().bCalcMotor = true;
    fmTrac->show();
    QApplication::processEvents();
    fmTrac->bbtnInputForward->click();
    ASSERT_EQ(ActiveDetailForm, fmMotor);
    EXPECT_FALSE(fmMotor->bbtnReport->isVisible());
}

// The variant the windows hold names the student and the group of the
// title page, and the document's author.
TEST_F(CourseReportButton, TheVariantsStudentOnTheTitlePage)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("engine.tav");
    {
        QFile tav(file);
        ASSERT_TRUE(tav.open(QIODevice::WriteOnly));
        tav.write(QByteArray::fromStdString(VariantText({"thermal", "Сидорова А. А.", "ДВС-3", {{"E", "7.5"}}})));
    }
    const QString pdf = folder.filePath("engine.pdf");
    const int* asked = answerSave(pdf);
    onModal([](QDialog* window) {
        if (window == fmMotor)
            fmMotor->bbtnReport->click();
    });
    fmMain->openVariant(file, fmMain);
    EXPECT_EQ(*asked, 1);
    EXPECT_EQ(messageTexts(), QStringList());
    const QString title = pdf_reader::PageTexts(pdf).value(0);
    EXPECT_TRUE(title.contains("Выполнил(а): Сидорова А. А.")) << title.toStdString();
    // The calculation by its name; the window's title names the file too.
    EXPECT_TRUE(fmMotor->windowTitle().contains("engine.tav"));
    EXPECT_TRUE(title.contains("Тепловой расчет ДВС"));
    EXPECT_FALSE(pdf_reader::Text(pdf).contains("engine.tav"));
    EXPECT_TRUE(title.contains("Группа: ДВС-3"));
    EXPECT_EQ(pdf_reader::Info(pdf, "Author"), "Сидорова А. А.");
    EXPECT_TRUE(pdf_reader::PageTexts(pdf).value(1).simplified().contains(
        "Степень сжатия ε " + QString("7.5").replace('.', QString::fromStdString(DecSepOrDot()))));
}

// Cancelled: nothing written, nothing told. Not written: the user is told.
TEST_F(CourseReportButton, CancelledOrNotWritten)
{
    fmMotor->show();
    QApplication::processEvents();
    fmMotor->cbDemo->setChecked(false);
    fmMotor->bbtnDemoClick();
    const int* asked = answerSave("");
    fmMotor->bbtnReport->click();
    EXPECT_EQ(*asked, 1);
    EXPECT_EQ(messageTexts(), QStringList());

    QTemporaryDir folder;
    const QString nowhere = folder.filePath("no/such/folder/course");
    answerSave(nowhere);
    fmMotor->bbtnReport->click();
    EXPECT_EQ(messageTexts(), QStringList{"Отчет не сохранен в «" + nowhere + ".pdf»: нет такой папки «" +
                                          folder.filePath("no/such/folder") + "»."});
}

} // namespace
