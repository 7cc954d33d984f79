// Every message box and every modal window of the program goes through here,
// so that tests can run the whole program offscreen and see what a user
// would have been told.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QDialog;
class QPrinter;
class QWidget;

namespace Seam {

enum class MessageKind { Error, Warning, Plain };

// A message box with one OK button.
void message(MessageKind kind, const QString& text, QWidget* parent = nullptr);

// Shows a window modally and returns its result (QDialog::Accepted / Rejected).
int showModal(QDialog* form);

// A save file dialog: the caption, the file name proposed, the filters
// ("Изображение PNG (*.png)"...) with the one chosen first. A name typed
// without the extension of any filter gets the chosen filter's, and a file
// of that name is replaced only when the user says so: the dialog asks, or
// (for a name the dialog took as it was, "Иванов И.И.") the question below.
struct SaveFileRequest {
    QString caption;
    QString proposedPath;
    QStringList filters;
};
// What the user chose: an empty file name when cancelled.
struct SaveFileAnswer {
    QString fileName;
    int filterIndex = 0;
};
SaveFileAnswer askSaveFileName(const SaveFileRequest& request, QWidget* parent = nullptr);

// An open file dialog: the caption, the folder it starts in, the filters.
struct OpenFileRequest {
    QString caption;
    QString folder;
    QStringList filters;
};
// The file chosen, or "" when cancelled.
QString askOpenFileName(const OpenFileRequest& request, QWidget* parent = nullptr);

// A question with the buttons given, the first the default; the index of
// the one pressed. Closed without one: the last, which changes nothing.
int ask(const QString& text, const QStringList& buttons, QWidget* parent = nullptr);

// A question with the buttons "Сохранить", "Не сохранять" and "Отмена".
enum class SaveChangesAnswer { Save, Discard, Cancel };
SaveChangesAnswer askSaveChanges(const QString& text, QWidget* parent = nullptr);

// The print dialog for the printer; true when the user chose to print.
bool askPrint(QPrinter& printer, QWidget* parent = nullptr);

// The print preview of the printer's pages, drawn by `paint` whenever the
// preview asks for them; the user may print from it.
using PaintPages = std::function<void(QPrinter&)>;
void showPrintPreview(QPrinter& printer, const PaintPages& paint, QWidget* parent = nullptr);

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

// Stand in for the user of the file and print dialogs and the print
// preview. While recording and without a stand-in, they answer as if the
// user had cancelled, so that no test waits for a system dialog; with a
// modal handler, that handler gets the dialog itself.
using SaveFileHandler = std::function<SaveFileAnswer(const SaveFileRequest&)>;
void setSaveFileHandler(SaveFileHandler handler);
using PrintHandler = std::function<bool(QPrinter&)>;
void setPrintHandler(PrintHandler handler);
// The open dialog as the save dialog; the question, while recording and
// without a stand-in, is answered "Отмена": nothing is lost, nothing waits.
using OpenFileHandler = std::function<QString(const OpenFileRequest&)>;
void setOpenFileHandler(OpenFileHandler handler);
using SaveChangesHandler = std::function<SaveChangesAnswer(const QString& text)>;
// The question of `ask`; while recording without a stand-in it is answered
// with the last button.
using AskHandler = std::function<int(const QString& text, const QStringList& buttons)>;
void setAskHandler(AskHandler handler);
void setSaveChangesHandler(SaveChangesHandler handler);
using PrintPreviewHandler = std::function<void(QPrinter&, const PaintPages&)>;
void setPrintPreviewHandler(PrintPreviewHandler handler);

} // namespace Seam
