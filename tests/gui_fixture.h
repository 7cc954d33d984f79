// Every window test starts from freshly created windows and a fresh state,
// with messages recorded and modal windows shown without blocking.
#pragma once

#include "app/forms.h"
#include "shell/detail_forms.h"
#include "shell/modal_seam.h"
#include "shell/numeric_text.h"
#include "shell/state.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// A number text written with "." in a test, as a window shows it: with the
// separator of the user's locale.
inline QString local(const QString& dotted)
{
    return QString(dotted).replace('.', QString::fromStdString(DecSepOrDot()));
}

// Puts a prepared calculation state in place of the shared one, keeping the
// locale's separator the program set at start.
inline void UseState(const SharedState& prepared)
{
    const std::string sep = state().DecSep;
    state() = prepared;
    state().DecSep = sep;
}

// Top-level windows of the program (not menus, hints or message boxes),
// every one of them made.
inline QList<QWidget*> EveryProgramWindow()
{
    CreateEveryForm();
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!QString(w->metaObject()->className()).startsWith("Q") && w->isWindow())
            windows << w;
    return windows;
}

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state() = SharedState{};
        Seam::clearMessages();
        QSettings(QSettings::IniFormat, QSettings::UserScope, "tracauto", "tracauto").clear(); // as on a first run
        CreateForms(arguments());
    }

    void TearDown() override
    {
        Seam::setModalHandler({});
        Seam::setOpenFileHandler({});
        Seam::setSaveFileHandler({});
        Seam::setSaveChangesHandler({});
        Seam::setAskHandler({});
        DestroyForms();
        ActiveDetailForm = nullptr; // the windows embedded last are gone with the others
        state() = SharedState{};
    }

    // The command line the windows are created with.
    virtual QStringList arguments() const { return {"tracauto"}; }

    // The next modal window is shown, `user` acts on it, then it closes
    // with the result it has or Rejected when it is still open.
    void onModal(std::function<void(QDialog*)> user)
    {
        Seam::setModalHandler([user](QDialog* dialog) {
            dialog->setResult(QDialog::Rejected);
            dialog->show();
            QApplication::processEvents();
            user(dialog);
            const int result = dialog->result();
            dialog->hide();
            return result;
        });
    }

    // A note window's text holds a step ending in this result: its number
    // before the unit, or before the line's end where the number stands apart.
    static bool NoteShowsResult(const QString& note, const QString& result)
    {
        return note.contains(" = " + result + " ") || note.contains(" = " + result + "\n");
    }

    static QStringList messageTexts()
    {
        QStringList texts;
        for (const Seam::Message& m : Seam::messages())
            texts << m.text;
        return texts;
    }
};
