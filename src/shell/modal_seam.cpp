#include "shell/modal_seam.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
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
    if (recording)
        return {};
    QString chosenFilter = request.filters.value(0);
    SaveFileAnswer answer;
    answer.fileName = QFileDialog::getSaveFileName(parent, request.caption, request.proposedPath,
                                                   request.filters.join(";;"), &chosenFilter);
    answer.filterIndex = std::max(0, static_cast<int>(request.filters.indexOf(chosenFilter)));
    return answer;
}

QString askOpenFileName(const OpenFileRequest& request, QWidget* parent)
{
    if (openFileHandler)
        return openFileHandler(request);
    if (recording)
        return {};
    return QFileDialog::getOpenFileName(parent, request.caption, request.folder, request.filters.join(";;"));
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
    if (recording)
        return false;
    QPrintDialog dialog(&printer, parent);
    return showModal(&dialog) == QDialog::Accepted;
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

} // namespace Seam
