#include "shell/modal_seam.h"

#include <QDialog>
#include <QMessageBox>

namespace Seam {
namespace {

bool recording = false;
std::vector<Message> recorded;
ModalHandler modalHandler;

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

} // namespace Seam
