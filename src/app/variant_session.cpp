/*
 * Ties the calculation windows to one current variant and its file: opening, saving, switching
 * calculation, the recent list and the window titles. The windows hold the values and current()
 * collects them, while the session itself keeps the student and group. Two records serve different
 * questions: saved_ is the variant as last opened or saved, for telling whether the user changed
 * something, and disk_ is the file's exact bytes, for telling whether someone else did. Opening
 * and saving both end in taken, which makes a path the current one. Whatever would drop the
 * current variant passes mayLeave first.
 */
#include "app/variant_session.h"

#include "app/main_window.h"
#include "app/program_settings.h"
#include "app/variant_windows.h"
#include "automobile/auto_wizard.h"
#include "shell/modal_seam.h"
#include "shell/file_bytes.h"
#include "shell/file_saving.h"
#include "shell/numeric_text.h"
#include "shell/save_folder.h"
#include "shell/variant_text.h"
#include "thermal/motor_window.h"
#include "tractor/trac_window.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

constexpr int kRecent = 8;
const char* const kRecentKey = "variants/recent";
const char* const kFolderKey = "variants/folder";
const QString kFilter = "Вариант курсовой работы (*.tav)";

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// The window of a calculation and its own title.
struct CalculationWindow {
    const char* calculation;
    QWidget* (*window)(); // nullptr while it is not made
    const char* title;
};

const CalculationWindow kWindows[] = {
    {"thermal", [] { return fmMotor.exists() ? static_cast<QWidget*>(fmMotor.get()) : nullptr; }, "Тепловой расчет ДВС"},
    {"tractor", [] { return fmTrac.exists() ? static_cast<QWidget*>(fmTrac.get()) : nullptr; },
     "Тяговый расчет трактора"},
    {"automobile", [] { return fmAuto.exists() ? static_cast<QWidget*>(fmAuto.get()) : nullptr; },
     "Тяговый расчет автомобиля"},
};

const QString kMainTitle = "Курсовая работа по тракторам и автомобилям";

// The name the main window's button gives the calculation.
QString buttonName(const std::string& calculation)
{
    // A name other than these two gets the engine's, so "thermal" needs no test of its own.
    if (calculation == "tractor")
        return "Трактор";
    return calculation == "automobile" ? "Автомобиль" : "Двигатель";
}

// The same value however it is written: the windows write the numbers they
// read with the locale's separator ("0.4" becomes "0,4").
bool sameValues(const Variant& a, const Variant& b)
{
    if (a.values.size() != b.values.size() || a.student != b.student || a.group != b.group)
        return false;
    // Compares by position, so both lists must be in the same order.
    for (std::size_t k = 0; k < a.values.size(); ++k) {
        const auto& [name, text] = a.values[k];
        const ParsedNumber x = ParseNumber(text), y = ParseNumber(b.values[k].second);
        // Compared as numbers only when both texts parse, so "0.4" equals "0,40". If either is
        // empty or malformed, the texts themselves must match.
        const bool numbers = !x.empty && !x.badPosition && !x.outOfRange && !y.empty && !y.badPosition && !y.outOfRange;
        if (name != b.values[k].first || (numbers ? x.value != y.value : text != b.values[k].second))
            return false;
    }
    return true;
}

} // namespace

VariantSession::VariantSession(QObject* parent) : QObject(parent)
{
    // Typing, clicks and the wheel change the windows: the titles follow.
    qApp->installEventFilter(this);
}

Variant VariantSession::current() const
{
    Variant v = CollectVariant(calculation_);
    v.student = student_;
    v.group = group_;
    return v;
}

bool VariantSession::modified() const
{
    // With no calculation chosen there is nothing to lose, so callers are let through without a
    // question.
    if (calculation_.empty())
        return false;
    return !sameValues(current(), saved_);
}

bool VariantSession::enter(const std::string& calculation, QWidget* parent)
{
    // Going back to the calculation already open keeps its file and unsaved changes.
    if (calculation == calculation_)
        return true;
    // Asked before any field changes, because a save from here must still write the old
    // calculation to its old path.
    if (!mayLeave(parent))
        return false;
    calculation_ = calculation;
    path_.clear();
    disk_.clear();
    lock_.release();
    SetExportVariant({});
    // Taken after calculation_ is set, as current() collects the windows of that calculation. A
    // new variant thus starts out unmodified, and the student and group carry over.
    saved_ = current();
    refreshTitles();
    return true;
}

bool VariantSession::open(const QString& path, QWidget* parent)
{
    // Made absolute so that the same file compares equal with path_ and with the recent list.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const VariantBytes bytes = ReadVariantBytes(absolute.toStdString());
    const VariantRead read = bytes.error.empty() ? ParseVariant(bytes.bytes, VariantCheck::Windows)
                                                 : VariantRead{{}, bytes.error};
    if (!read.error.empty()) {
        // A file that is gone leaves the recent list; one that exists but cannot be read as a
        // variant stays in it.
        if (!QFileInfo::exists(absolute))
            forget(absolute);
        Seam::message(Seam::MessageKind::Error, "Вариант не открыт: «" + ShownPath(absolute) + "».\n" + qs(read.error),
                      parent);
        return false;
    }
    // A lock of this very process is not reported, so reopening the current file raises no
    // question here.
    if (const std::string holder = VariantLock::holder(absolute.toStdString()); !holder.empty()) {
        const QString question =
            "Вариант «" + QFileInfo(absolute).fileName() + "» уже открыт в другой копии программы (" + qs(holder) +
            ").\nЕсли открыть его и здесь, то, что сохранит одна копия, заменит сохраненное другой.";
        if (Seam::ask(question, {"Открыть все равно", "Отмена"}, parent) != 0)
            return false;
    }
    if (!mayLeave(parent))
        return false;
    // The windows are filled before taken() collects them again for saved_. A number they rewrite,
    // such as "0.4" as "0,4", is then no change by the user.
    ApplyVariant(read.variant);
    calculation_ = read.variant.calculation;
    student_ = read.variant.student;
    group_ = read.variant.group;
    disk_ = bytes.bytes;
    taken(absolute);
    return true;
}

// The folder of the last variant, else the documents, else home.
QString VariantSession::folder() const
{
    // A remembered folder that no longer exists is passed over for the next one.
    for (const QString& folder : {ProgramSettings().value(kFolderKey).toString(),
                                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}

QString VariantSession::chooseFile(QWidget* parent) const
{
    return Seam::askOpenFileName({"Открыть вариант", folder(), {kFilter, "Все файлы (*)"}}, parent);
}

bool VariantSession::save(QWidget* parent)
{
    if (calculation_.empty()) {
        Seam::message(Seam::MessageKind::Plain,
                      "Расчет еще не выбран: вариант — это расчет трактора, автомобиля или двигателя.", parent);
        return false;
    }
    return path_.isEmpty() ? saveAs(parent) : write(path_, parent);
}

bool VariantSession::saveAs(QWidget* parent)
{
    // Leaves the message to save, which returns at once without a calculation, so the two do not
    // call each other in a circle.
    if (calculation_.empty())
        return save(parent);
    // A new tractor variant is proposed as "Трактор.tav" in the last folder; one with a file
    // proposes its own path.
    const QString proposed = path_.isEmpty() ? QDir(folder()).filePath(buttonName(calculation_) + kVariantSuffix) : path_;
    const QString chosen = Seam::askSaveFileName({"Сохранить вариант", proposed, {kFilter}}, parent).fileName;
    if (chosen.isEmpty())
        return false;
    return write(QFileInfo(chosen).absoluteFilePath(), parent);
}

// The file holds something else than this copy opened or saved there last:
// another copy of the program, or another program, saved it since.
bool VariantSession::changedOnDisk() const
{
    // A deleted file does not count as changed: saving simply creates it again.
    if (path_.isEmpty() || !QFileInfo::exists(path_))
        return false;
    const VariantBytes now = ReadVariantBytes(path_.toStdString());
    // A file that can no longer be read counts as changed, so the user is asked before it is
    // replaced.
    return !now.error.empty() || now.bytes != disk_;
}

bool VariantSession::write(const QString& path, QWidget* parent)
{
    const Variant variant = current();
    // Tested before the file is touched, so a text that does not fit a line leaves the earlier
    // file as it was.
    if (const std::string refusal = VariantWriteRefusal(variant); !refusal.empty()) {
        Seam::message(Seam::MessageKind::Error,
                      NotSavedMessage("Вариант", path, qs(refusal), QFileInfo(path).isFile()), parent);
        return false;
    }
    // Asked only when writing over the session's own file, since disk_ says nothing about another
    // path.
    if (path == path_ && changedOnDisk()) {
        const QString question = "Файл «" + QFileInfo(path).fileName() +
                                 "» изменен после того, как вы его открыли или сохранили: его сохранила другая "
                                 "копия программы или другая программа.\nЗаменить его вашим вариантом?";
        switch (Seam::ask(question, {"Заменить", "Сохранить как…", "Отмена"}, parent)) {
        case 0:
            break;
        case 1:
            // Comes back to write with the chosen path; choosing the same file again brings the
            // same question.
            return saveAs(parent);
        default:
            return false;
        }
    }
    const std::string text = VariantText(variant);
    // After a failed write path_, saved_ and disk_ are untouched, so the variant still counts as
    // modified.
    if (!SaveBytes(path, QByteArray::fromStdString(text), "Вариант", parent))
        return false;
    disk_ = text;
    taken(path);
    return true;
}

void VariantSession::taken(const QString& path)
{
    path_ = path;
    // From here on modified() measures against this state. It has to precede refreshTitles, which
    // would otherwise still show the variant as changed.
    saved_ = current();
    // Also gives up the lock of the file held before, if the path is a different one.
    lock_.take(path.toStdString());
    SetExportVariant(path);
    remember(path);
    ProgramSettings().setValue(kFolderKey, QFileInfo(path).absolutePath());
    refreshTitles();
}

bool VariantSession::mayLeave(QWidget* parent)
{
    if (!modified())
        return true;
    const QString name = path_.isEmpty() ? "новом варианте расчета «" + qs(CalculationTitle(calculation_)) + "»"
                                         : "варианте «" + QFileInfo(path_).fileName() + "»";
    switch (Seam::askSaveChanges("Сохранить изменения в " + name + "?", parent)) {
    case Seam::SaveChangesAnswer::Save:
        // A save that fails or is cancelled answers false, so the caller stays with the current
        // variant and nothing is lost.
        return save(parent);
    case Seam::SaveChangesAnswer::Discard:
        return true;
    case Seam::SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

void VariantSession::editTitlePage(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("dlgTitlePage");
    dialog.setWindowTitle("Титульный лист");
    auto* form = new QFormLayout(&dialog);
    auto* eStudent = new QLineEdit(qs(student_), &dialog);
    eStudent->setObjectName("eStudent");
    auto* eGroup = new QLineEdit(qs(group_), &dialog);
    eGroup->setObjectName("eGroup");
    for (QLineEdit* e : {eStudent, eGroup}) {
        e->setMaxLength(200);
        e->setMinimumWidth(280);
    }
    form->addRow("Студент:", eStudent);
    form->addRow("Группа:", eGroup);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("Отмена", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Until OK is pressed only the dialog's fields change; any other result leaves the student and
    // group as they were.
    if (Seam::showModal(&dialog) != QDialog::Accepted)
        return;
    // These names are part of what sameValues compares, so editing them makes the variant
    // modified.
    student_ = eStudent->text().trimmed().toStdString();
    group_ = eGroup->text().trimmed().toStdString();
    refreshTitles();
}

QStringList VariantSession::recent() const
{
    return ProgramSettings().value(kRecentKey).toStringList();
}

void VariantSession::remember(const QString& path)
{
    QStringList list = recent();
    // Removed first, so a known path moves to the front and is not listed twice. With eight
    // entries a ninth path pushes out the oldest.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > kRecent)
        list.removeLast();
    ProgramSettings().setValue(kRecentKey, list);
}

void VariantSession::forget(const QString& path)
{
    QStringList list = recent();
    // The settings are written only if the path was in the list.
    if (list.removeAll(path) > 0)
        ProgramSettings().setValue(kRecentKey, list);
}

void VariantSession::refreshTitles()
{
    // Worked out once for all the titles, since it collects the values from the windows.
    const bool changed = modified();
    auto decorate = [&](QWidget* window, const QString& title, bool ours) {
        // The plain title stays on windows of other calculations and on a new variant without
        // changes.
        if (!ours || (path_.isEmpty() && !changed)) {
            window->setWindowTitle(title);
        } else {
            const QString name = path_.isEmpty() ? "Новый вариант" : QFileInfo(path_).fileName();
            // Qt shows "[*]" as an asterisk while the window is marked modified and as nothing
            // otherwise, so the title needs it before setWindowModified.
            window->setWindowTitle(name + "[*] — " + title);
        }
        window->setWindowModified(ours && changed);
    };
    // The main window shows the variant of whichever calculation is chosen; the other windows show
    // only their own.
    if (fmMain)
        decorate(fmMain, kMainTitle, !calculation_.empty());
    for (const CalculationWindow& w : kWindows)
        if (QWidget* window = w.window())
            decorate(window, w.title, calculation_ == w.calculation);
}

bool VariantSession::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // One key press can pass here several times, for the window and then for its widgets. The flag
    // lets a burst of events queue a single refresh.
    if (!calculation_.empty() && !refreshQueued_ &&
        (type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease || type == QEvent::Wheel)) {
        // After the event has done its work.
        refreshQueued_ = true;
        // With this object as context, a call still queued when the session is destroyed is
        // dropped.
        QMetaObject::invokeMethod(
            this,
            [this] {
                refreshQueued_ = false;
                refreshTitles();
            },
            Qt::QueuedConnection);
    }
    // The filter only watches: the event goes on to its receiver.
    return QObject::eventFilter(watched, event);
}
