// The variant the windows hold: its calculation, its file and whether it
// has changed since it was opened or saved. Saving replaces a file only
// when the new one is written whole, and asks before it replaces what
// another copy of the program (or another program) saved there meanwhile;
// a variant with changes is never left without asking. An open variant has
// a lock file beside it, so that another copy opening it can say so.
#pragma once

#include "app/variant_file.h"
#include "app/variant_lock.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

class VariantSession : public QObject {
    Q_OBJECT
public:
    explicit VariantSession(QObject* parent = nullptr);

    // "" until a calculation is chosen or opened.
    const std::string& calculation() const { return calculation_; }
    // The file, "" for a variant not saved yet.
    const QString& path() const { return path_; }
    // The windows hold other values than the file (or than the calculation
    // had when it was chosen).
    bool modified() const;
    const std::string& student() const { return student_; }
    const std::string& group() const { return group_; }

    // A calculation chosen in the main window: a variant of another one with
    // changes asks first. false: the student cancelled.
    bool enter(const std::string& calculation, QWidget* parent);
    // Reads the whole file first: a bad one is refused with its line and
    // changes nothing. Then asks about the changes of the variant held, and
    // fills the windows. false: refused or cancelled.
    bool open(const QString& path, QWidget* parent);
    // The open file dialog first; "" when cancelled.
    QString chooseFile(QWidget* parent) const;
    bool save(QWidget* parent);
    bool saveAs(QWidget* parent);
    // Changes asked about ("Сохранить", "Не сохранять", "Отмена"); true to go on.
    bool mayLeave(QWidget* parent);
    // The student and the group for the title page.
    void editTitlePage(QWidget* parent);

    // The last variants opened or saved, newest first.
    QStringList recent() const;

    // The titles of the main window and of the calculation's window: the
    // file's name and "*" for changes.
    void refreshTitles();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Variant current() const;
    QString folder() const; // where the file dialogs start
    bool write(const QString& path, QWidget* parent);
    bool changedOnDisk() const;
    void remember(const QString& path);
    void forget(const QString& path);
    void taken(const QString& path); // the windows hold the file's variant now

    std::string calculation_;
    QString path_;
    std::string student_, group_;
    Variant saved_; // what the file holds (or the calculation held when chosen)
    std::string disk_; // the file's bytes as this copy opened or saved them
    VariantLock lock_;
    bool refreshQueued_ = false;
};
