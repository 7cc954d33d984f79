/*
 * Routes messages, questions and the file, print and preview dialogs through one place where a
 * test can answer for the user. A dialog's own handler is tried first, then recording can answer
 * without a window, and only then is a Qt dialog built. File, print and preview dialogs run
 * through showModal, so a modal handler can take them, while the message boxes built here run
 * directly. The handlers, the recording flag and the kept messages are shared by the whole program
 * and stay set until changed.
 */
#include "shell/modal_seam.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace Seam {
namespace {

// These outlive a single call: a handler left set also answers the next request, so a test that
// needs the real dialog must set an empty one.
bool recording = false;
std::vector<Message> recorded;
ModalHandler modalHandler;
SaveFileHandler saveFileHandler;
PrintHandler printHandler;
OpenFileHandler openFileHandler;
SaveChangesHandler saveChangesHandler;
AskHandler askHandler;
PrintPreviewHandler printPreviewHandler;

// A test without a stand-in for the user of a dialog of Qt's own: the
// dialog is not shown, unless a modal handler is there to take it.
bool noUserForQtDialog()
{
    return recording && !modalHandler;
}

// "tav" of "Вариант курсовой работы (*.tav)"; "" for "Все файлы (*)".
QString filterSuffix(const QString& filter)
{
    // The first "*.ext" wins and ends at a blank, ")" or ";": "Images (*.png *.jpg)" gives "png".
    // "(*)" has no dot after the star and does not match.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s);]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The name as typed when it ends with the extension of a filter, else with
// the chosen filter's.
QString withFilterSuffix(const QString& name, const QStringList& filters, int chosen)
{
    // Only what follows the last dot counts. With "tav" as the one filter, "plan.TAV" stays as
    // typed, while "plan.v2" has the suffix "v2", matches nothing and becomes "plan.v2.tav".
    const QString typed = QFileInfo(name).suffix();
    for (const QString& filter : filters)
        if (!typed.isEmpty() && typed.compare(filterSuffix(filter), Qt::CaseInsensitive) == 0)
            return name;
    // value() gives an empty string for an index outside the list, so such an index leaves the
    // name without an extension instead of failing.
    const QString suffix = filterSuffix(filters.value(chosen));
    return suffix.isEmpty() ? name : name + "." + suffix;
}

SaveFileAnswer askInDialog(const SaveFileRequest& request, QWidget* parent)
{
    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.filters.value(0));
    // The dialog adds the extension before it asks about replacing a file.
    dialog.setDefaultSuffix(filterSuffix(request.filters.value(0)));
    // The default extension has to follow the filter; otherwise the dialog would go on adding the
    // first filter's and ask about replacing the wrong file.
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterSuffix(filter)); });
    const QFileInfo proposed(request.proposedPath);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (showModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    SaveFileAnswer answer;
    answer.fileName = dialog.selectedFiles().constFirst();
    // indexOf gives -1 when the selected filter is not one of the request's; the index then falls
    // back to 0, the first filter.
    answer.filterIndex = std::max(0, static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())));
    return answer;
}

} // namespace

void message(MessageKind kind, const QString& text, QWidget* parent)
{
    // The text is kept before its line breaks are converted, so a test reads "\r" just as the
    // caller passed it.
    if (recording) {
        recorded.push_back({kind, text});
        return;
    }
    // A carriage return is the line break of the messages' own texts.
    QString shown = text;
    shown.replace(QChar('\r'), QChar('\n'));
    switch (kind) {
    case MessageKind::Error:
        QMessageBox::critical(parent, QStringLiteral("Ошибка"), shown);
        break;
    case MessageKind::Warning:
        QMessageBox::warning(parent, QStringLiteral("Предупреждение"), shown);
        break;
    case MessageKind::Plain:
        QMessageBox::information(parent, QStringLiteral("Сообщение"), shown);
        break;
    }
}

int showModal(QDialog* form)
{
    // With a handler set, exec() is not called: the handler's return value is the result the
    // caller sees.
    if (modalHandler)
        return modalHandler(form);
    return form->exec();
}

SaveFileAnswer askSaveFileName(const SaveFileRequest& request, QWidget* parent)
{
    // A save handler answers whether or not recording is on; the early return needs both handlers
    // to be absent.
    if (!saveFileHandler && noUserForQtDialog())
        return {};
    // A handler's answer takes the same path as the dialog's: the extension is added and an
    // existing file is asked about in both cases.
    SaveFileAnswer answer = saveFileHandler ? saveFileHandler(request) : askInDialog(request, parent);
    if (answer.fileName.isEmpty())
        return {};
    // Kept to see whether an extension was added; if not, the question below is skipped. Button 0
    // replaces, and any other answer gives an empty result. While recording without an ask handler
    // the answer is 1, so the existing file is kept.
    const QString typed = answer.fileName;
    answer.fileName = withFilterSuffix(typed, request.filters, answer.filterIndex);
    // A name the dialog took as typed ("Иванов И.И.") and that names a file
    // once the extension is added: that file is not replaced unasked.
    if (answer.fileName != typed && QFileInfo::exists(answer.fileName) &&
        ask("Файл «" + QFileInfo(answer.fileName).fileName() + "» уже есть.\nЗаменить его?",
            {QStringLiteral("Заменить"), QStringLiteral("Отмена")}, parent) != 0)
        return {};
    return answer;
}

QString askOpenFileName(const OpenFileRequest& request, QWidget* parent)
{
    if (openFileHandler)
        return openFileHandler(request);
    if (noUserForQtDialog())
        return {};
    QFileDialog dialog(parent, request.caption, request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    if (showModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

int ask(const QString& text, const QStringList& buttons, QWidget* parent)
{
    if (askHandler)
        return askHandler(text, buttons);
    // The last button stands for closing the box: two buttons give 1. An empty list would give -1.
    if (recording)
        return static_cast<int>(buttons.size()) - 1;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"), text, QMessageBox::NoButton, parent);
    QList<QPushButton*> pushed;
    // The list is still empty when the first button is added, so that one gets the accept role and
    // the later ones the reject role. The platform may arrange buttons by role, which is why the
    // result is an index into this list and not a position on the screen.
    for (const QString& b : buttons)
        pushed << box.addButton(b, pushed.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
    box.setDefaultButton(pushed.value(0));
    box.setEscapeButton(pushed.value(pushed.size() - 1));
    box.exec();
    // A clicked button not found in the list gives -1, which becomes the index of the last button,
    // the same answer as Escape.
    const int index = static_cast<int>(pushed.indexOf(static_cast<QPushButton*>(box.clickedButton())));
    return index < 0 ? static_cast<int>(buttons.size()) - 1 : index;
}

SaveChangesAnswer askSaveChanges(const QString& text, QWidget* parent)
{
    if (saveChangesHandler)
        return saveChangesHandler(text);
    // Cancel is the one answer that neither saves nor discards, so an unattended run does not
    // choose for the user.
    if (recording)
        return SaveChangesAnswer::Cancel;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение"), text, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChangesAnswer::Save;
    // Whatever is neither of the two remembered buttons counts as Cancel, closing the box
    // included.
    return box.clickedButton() == discard ? SaveChangesAnswer::Discard : SaveChangesAnswer::Cancel;
}
bool askPrint(QPrinter& printer, QWidget* parent)
{
    if (printHandler)
        return printHandler(printer);
    if (noUserForQtDialog())
        return false;
    // The dialog works on the caller's printer, so the settings the user accepts are there when
    // this returns true.
    QPrintDialog dialog(&printer, parent);
    return showModal(&dialog) == QDialog::Accepted;
}

void showPrintPreview(QPrinter& printer, const PaintPages& paint, QWidget* parent)
{
    // The handler gets the paint function as well and decides itself whether to draw the pages.
    if (printPreviewHandler) {
        printPreviewHandler(printer, paint);
        return;
    }
    if (noUserForQtDialog())
        return;
    QPrintPreviewDialog dialog(&printer, parent);
    // Three quarters of each side: a window of 1200 by 800 gives a preview of 900 by 600. Without
    // a parent the dialog keeps its own size.
    if (parent) // a page large enough to read, over the window it shows
        dialog.resize(parent->window()->size() * 3 / 4);
    // Capturing the reference is enough because showModal returns before `paint` goes out of
    // scope. A preview that outlived this call would need its own copy.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&paint](QPrinter* pages) { paint(*pages); });
    showModal(&dialog);
}

void setRecording(bool on)
{
    // Messages already kept stay when recording is switched on or off; clearMessages drops them.
    recording = on;
}

const std::vector<Message>& messages()
{
    // This is the live list, not a copy: a later message may move its elements, so do not hold
    // references to them across calls.
    return recorded;
}

void clearMessages()
{
    recorded.clear();
}

void setModalHandler(ModalHandler handler)
{
    modalHandler = std::move(handler);
}

void setSaveFileHandler(SaveFileHandler handler)
{
    saveFileHandler = std::move(handler);
}

void setPrintHandler(PrintHandler handler)
{
    printHandler = std::move(handler);
}

void setOpenFileHandler(OpenFileHandler handler)
{
    openFileHandler = std::move(handler);
}

void setSaveChangesHandler(SaveChangesHandler handler)
{
    saveChangesHandler = std::move(handler);
}

void setAskHandler(AskHandler handler)
{
    askHandler = std::move(handler);
}

void setPrintPreviewHandler(PrintPreviewHandler handler)
{
    // After an empty handler is set, the next preview is either skipped, while recording without a
    // modal handler, or shown by Qt.
    printPreviewHandler = std::move(handler);
}

} // namespace Seam
