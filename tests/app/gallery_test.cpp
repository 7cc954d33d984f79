/*
 * Puts the program's windows on show and hands them to SaveToGallery, once per theme for the main
 * window and once per dialog for a graph's save and preview commands. Along the way it checks that
 * the dialogs speak the language of the system locale.
 */
#include "gallery.h"
#include "gui_fixture.h"
#include "app/main_window.h"
#include "shell/qt_translations.h"
#include "speed/speed_graph.h"
#include "speed/speed_model.h"
#include "speed/speed_support.h"
#include "speed/speed_table.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

class Gallery : public WindowTest {};

TEST_F(Gallery, MainWindowInBothThemes)
{
    fmMain->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("main_light3d", fmMain));
    fmMain->cbSkinned->click();
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("main_windows", fmMain));
    // The box toggles the theme, so a second click gives back the one the test began with.
    fmMain->cbSkinned->click();
}

// Qt's own dialogs of a graph window, as the program shows them under the
// locale of the run: in Russian under a Russian one.
TEST_F(Gallery, SaveDialogAndPrintPreviewOfAGraph)
{
    QTranslator* translator = InstallQtTranslations(QLocale::system());
    const bool russian = QLocale::system().language() == QLocale::Russian;
    EXPECT_EQ(translator != nullptr, russian);
    state() = speed_test::Diesel(1);
    state().bDevMode = true;
    ASSERT_TRUE(CalcSkor(state()).ok);
    ASSERT_TRUE(sgSkorFill(state()).ok);
    fmGrSkor->show();
    // show() returns before the graph is drawn; the wait runs the event loop until the canvas has
    // an image, for 3000 ms at the longest.
    ASSERT_TRUE(QTest::qWaitFor([] { return !fmGrSkor->imgGr->canvas().image.isNull(); }, 3000));

    QStringList shown;
    QString cancel;
    onModal([&](QDialog* dialog) {
        shown << dialog->metaObject()->className();
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        // The dialog has already been added to the list, so size 1 means the save dialog and 2 the
        // preview.
        SaveToGallery(shown.size() == 1 ? "dialog_save_graph" : "dialog_print_preview", dialog);
    });
    fmGrSkor->miSaveAs->trigger();
    EXPECT_EQ(cancel, russian ? "Отмена" : "Cancel");
    fmGrSkor->miPreview->trigger();
    EXPECT_EQ(shown, QStringList({"QFileDialog", "QPrintPreviewDialog"}));
    fmGrSkor->hide();
    // A translator serves the whole application; left installed, it would change the texts that
    // later tests of the same process see.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
