// The user guide, shipped inside the program so that it works offline: a
// window with the guide and a search field, opened by F1 in any window and
// by the menu "Справка", at the section of the window or wizard page in
// front of the student (help_sections.h).
#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class TfmGuide : public QWidget {
    Q_OBJECT
public:
    explicit TfmGuide(QWidget* parent = nullptr);

    QLineEdit* eFind;
    QPushButton* bbtnFindNext;
    QPushButton* bbtnFindPrevious;
    QLabel* lNotFound;
    QPushButton* bbtnContents;
    QTextBrowser* tbGuide;

    // "" for the guide's beginning.
    void showSection(const QString& section);
    // The section the guide was last opened at or its links led to.
    QString section() const;
    // The next (or previous) place of the search field's text, from the
    // selection on and round the end; false when the text is nowhere.
    bool findText(bool backward);

private:
    void findFromSelectionStart();
};

// Once per run (again does nothing): F1 in every window of the program and
// the command of the menus "Справка".
void InstallUserGuide();

// The guide over `from`'s window, at the section of the window or page in
// front, or at the beginning when `contents`.
TfmGuide* ShowUserGuide(QWidget* from, bool contents = false);

// The guide's window, when it has been opened.
TfmGuide* UserGuide();

// The anchors the guide holds.
QStringList GuideSections();
