// Qt's own windows (the file and print dialogs, the standard buttons of
// message boxes) in Russian under a Russian locale: Qt's translations as the
// system ships them.
#pragma once

class QLocale;
class QTranslator;

// Installed in the application for a Russian locale; nullptr for any other
// locale or when the system has no Russian translations of Qt. The
// translator belongs to the application.
QTranslator* InstallQtTranslations(const QLocale& locale);
