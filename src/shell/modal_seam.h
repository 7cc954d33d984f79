// Every message box and every modal window of the program goes through here,
// so that tests can run the whole program offscreen and see what a user
// would have been told.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace Seam {

enum class MessageKind { Error, Warning, Plain };

// A message box with one OK button.
void message(MessageKind kind, const QString& text, QWidget* parent = nullptr);

// Shows a window modally and returns its result (QDialog::Accepted / Rejected).
int showModal(QDialog* form);

// --- for tests ---
struct Message {
    MessageKind kind;
    QString text;
};

// While recording, messages are kept instead of shown.
void setRecording(bool on);
const std::vector<Message>& messages();
void clearMessages();

// Stands in for the user of a modal window: called with the window shown;
// what it returns is the window's result. An empty handler restores exec().
using ModalHandler = std::function<int(QDialog*)>;
void setModalHandler(ModalHandler handler);

} // namespace Seam
