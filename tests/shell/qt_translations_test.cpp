// Qt's own texts follow the locale: Russian under a Russian one, Qt's
// English otherwise.
#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(QtTranslations, StandardButtonsInTheLanguageOfTheLocale)
{
    struct Case {
        const char* locale;
        bool installed;
        const char* cancel;
        const char* save;
    } cases[] = {
        {"ru_RU", true, "Отмена", "Сохранить"},
        {"ru_UA", true, "Отмена", "Сохранить"},
        {"en_US", false, "Cancel", "Save"},
        {"C", false, "Cancel", "Save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The box is built after this call because its button texts are looked up as the buttons
        // are made. A null result means nothing was installed, which is expected for en_US and C,
        // where Qt's English stands.
        QTranslator* translator = InstallQtTranslations(QLocale(c.locale));
        EXPECT_EQ(translator != nullptr, c.installed);
        QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), c.cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().toStdString(), c.save);
        // The translator is taken out before the next locale is tried: left installed, it would
        // still give "Отмена" in the en_US case. Deleting it falls to the caller.
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

} // namespace
