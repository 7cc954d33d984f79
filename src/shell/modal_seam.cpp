#include "shell/modal_seam.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace Seam {
namespace {

bool recording = false;
std::vector<Message> recorded;
ModalHandler modalHandler;
SaveFileHandler saveFileHandler;
PrintHandler printHandler;
OpenFileHandler openFileHandler;
SaveChangesHandler saveChangesHandler;
PrintPreviewHandler printPreviewHandler;

// A test without a stand-in for the user of a dialog of Qt's own: the
// dialog is not shown, unless a modal handler is there to take it.
bool noUserForQtDialog()
{
    return recording && !modalHandler;
}

} // namespace

void message(MessageKind kind, const QString& text, QWidget* parent)
{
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
    if (modalHandler)
        return modalHandler(form);
    return form->exec();
}

SaveFileAnswer askSaveFileName(const SaveFileRequest& request, QWidget* parent)
{
    if (saveFileHandler)
        return saveFileHandler(request);
    if (noUserForQtDialog())
        return {};
    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.filters.value(0));
    const QFileInfo proposed(request.proposedPath);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (showModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    SaveFileAnswer answer;
    answer.fileName = dialog.selectedFiles().constFirst();
    answer.filterIndex = std::max(0, static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())));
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

SaveChangesAnswer askSaveChanges(const QString& text, QWidget* parent)
{
    if (saveChangesHandler)
        return saveChangesHandler(text);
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
    return box.clickedButton() == discard ? SaveChangesAnswer::Discard : SaveChangesAnswer::Cancel;
}
bool askPrint(QPrinter& printer, QWidget* parent)
{
    if (printHandler)
        return printHandler(printer);
    if (noUserForQtDialog())
        return false;
    QPrintDialog dialog(&printer, parent);
    return showModal(&dialog) == QDialog::Accepted;
}

void showPrintPreview(QPrinter& printer, const PaintPages& paint, QWidget* parent)
{
    if (printPreviewHandler) {
        printPreviewHandler(printer, paint);
        return;
    }
    if (noUserForQtDialog())
        return;
    QPrintPreviewDialog dialog(&printer, parent);
    if (parent) // a page large enough to read, over the window it shows
        dialog.resize(parent->window()->size() * 3 / 4);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&paint](QPrinter* pages) { paint(*pages); });
    showModal(&dialog);
}

void setRecording(bool on)
{
    recording = on;
}

const std::vector<Message>& messages()
{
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

void setPrintPreviewHandler(PrintPreviewHandler handler)
{
    printPreviewHandler = std::move(handler);
}

} // namespace Seam
