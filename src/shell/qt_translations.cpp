/*
 * Loads Qt's qtbase catalogue from Qt's translations directory and installs it.
 */
#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* InstallQtTranslations(const QLocale& locale)
{
    if (locale.language() != QLocale::Russian)
        return nullptr;
    // The application object must already exist to become the parent.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Covers both a failed load and a failed installation.
        delete translator;
        return nullptr;
    }
    return translator;
}
