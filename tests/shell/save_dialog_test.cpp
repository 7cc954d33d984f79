// The save dialog adds the chosen filter's extension before it asks about
// replacing a file, so a name typed without one never replaces a file
// unasked.
#include "shell/modal_seam.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QStringList kVariant = {"Вариант курсовой работы (*.tav)"};
const QStringList kGraph = {"Изображение PNG (*.png)", "Документ PDF, страница A4 (*.pdf)", "Рисунок SVG (*.svg)"};

class SaveDialog : public ::testing::Test {
protected:
    void TearDown() override
    {
        Seam::setSaveFileHandler({});
        Seam::setAskHandler({});
        Seam::setModalHandler({});
    }

    // The user types `typed` and picks the filter.
    static Seam::SaveFileAnswer answer(const QString& typed, const QStringList& filters, int filter = 0)
    {
        Seam::setSaveFileHandler([=](const Seam::SaveFileRequest&) { return Seam::SaveFileAnswer{typed, filter}; });
        return Seam::askSaveFileName({"Сохранить", {}, filters});
    }

    QTemporaryDir folder;
};

TEST_F(SaveDialog, ANameWithoutTheExtensionGetsTheFiltersAndAsksBeforeReplacing)
{
    const QString dir = folder.path() + "/";
    struct Case {
        QString typed;
        QStringList filters;
        int filter;
        QString saved;
    } cases[] = {
        {"вариант", kVariant, 0, "вариант.tav"},
        {"вариант.TAV", kVariant, 0, "вариант.TAV"},
        {"график", kGraph, 2, "график.svg"},
        {"график.pdf", kGraph, 0, "график.pdf"}, // an extension typed of another filter stays
        {"Иванов И.И.", kVariant, 0, "Иванов И.И..tav"},
        {"отчет.txt", {"Документ PDF (*.pdf)"}, 0, "отчет.txt.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answer(dir + c.typed, c.filters, c.filter).fileName, dir + c.saved) << c.typed.toStdString();

    // The name completed names a file: the user is asked; "Отмена" saves nothing.
    QFile(dir + "Иванов И.И..tav").open(QIODevice::WriteOnly);
    QStringList asked;
    int choice = 1;
    Seam::setAskHandler([&](const QString& text, const QStringList& buttons) {
        asked << text;
        EXPECT_EQ(buttons, (QStringList{"Заменить", "Отмена"}));
        return choice;
    });
    EXPECT_EQ(answer(dir + "Иванов И.И.", kVariant).fileName, QString());
    EXPECT_EQ(asked, QStringList{"Файл «Иванов И.И..tav» уже есть.\nЗаменить его?"});
    choice = 0;
    EXPECT_EQ(answer(dir + "Иванов И.И.", kVariant).fileName, dir + "Иванов И.И..tav");
    // Typed whole, the dialog itself asked: no second question.
    asked.clear();
    EXPECT_EQ(answer(dir + "Иванов И.И..tav", kVariant).fileName, dir + "Иванов И.И..tav");
    EXPECT_EQ(asked, QStringList());
}

// Qt's own dialog gets the extension of the filter chosen, and follows the
// filter when the user picks another.
TEST_F(SaveDialog, QtsDialogAddsTheExtensionOfTheFilterChosen)
{
    QString suffixAtFirst, suffixAfterChoice;
    Seam::setModalHandler([&](QDialog* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        suffixAtFirst = dialog->defaultSuffix();
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        EXPECT_NE(types, nullptr);
        if (types) { // as the user picks it
            types->setCurrentIndex(1);
            emit types->activated(1);
            emit types->textActivated(types->itemText(1));
        }
        suffixAfterChoice = dialog->defaultSuffix();
        dialog->selectFile("график");
        QMetaObject::invokeMethod(dialog, "accept");
        return dialog->result();
    });
    const Seam::SaveFileAnswer chosen =
        Seam::askSaveFileName({"Сохранить график", folder.filePath("график.png"), kGraph});
    EXPECT_EQ(suffixAtFirst, "png");
    EXPECT_EQ(suffixAfterChoice, "pdf");
    EXPECT_EQ(chosen.fileName, folder.filePath("график.pdf"));
    EXPECT_EQ(chosen.filterIndex, 1);
}

} // namespace
