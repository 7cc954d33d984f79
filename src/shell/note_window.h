// «Расчет с формулами»: a page's calculation note in a window of its own,
// every step numbered, the text selectable, copied whole as plain text or
// as formatted text (indices lowered, powers raised) for a word processor.
#pragma once

#include "shell/note_step.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QTextBrowser;

class NoteWindow : public QDialog {
    Q_OBJECT
public:
    // title: the page's name, "Тепловой расчет ДВС".
    NoteWindow(const QString& title, const std::vector<NoteStep>& steps, QWidget* parent = nullptr);

    QTextBrowser* text;
    QPushButton* bbtnCopyText;
    QPushButton* bbtnCopyFormatted;
    QPushButton* bbtnClose;

    void copyText() const;
    void copyFormatted() const;

private:
    std::string plain_; // the whole note as plain text
    std::string html_;  // and as QTextDocument's HTML
};

// The page's steps when they can be had, else nothing (the page has told
// the user why).
using NoteStepsSource = std::function<std::optional<std::vector<NoteStep>>()>;

// The button «Расчет с формулами»: a click asks `source` and shows the
// steps modally (shell/modal_seam.h) in a NoteWindow titled `title`.
QPushButton* NewNoteButton(const QString& title, QWidget* parent, NoteStepsSource source);

// The steps of the page whose note button was made with it as parent, for
// the documents; nothing for a page without one or whose steps cannot be had.
std::optional<std::vector<NoteStep>> PageNoteSteps(const QWidget* page);
