// What the program keeps between runs: the main window's options, the last
// folder and the last variants, in the user's configuration folder
// (tracauto/tracauto.ini; tests point QSettings elsewhere).
#pragma once

#include <QSettings>

class ProgramSettings : public QSettings {
public:
    ProgramSettings() : QSettings(QSettings::IniFormat, QSettings::UserScope, "tracauto", "tracauto") {}
};
