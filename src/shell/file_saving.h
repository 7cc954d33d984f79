// What the windows write, written as every file of the program is (see
// whole_file.h): the bytes made in memory first, a failure told to the
// user with its reason.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

class QWidget;

// A path as a message names it (see shown_path.h), with the system's
// separators.
QString ShownPath(const QString& path);

// Writes the bytes whole to the path: "" or why not (nothing to write is a
// failure too: the file could not be made).
std::string WriteBytes(const QString& path, const QByteArray& bytes);

// Writes the bytes whole to the path; on failure tells "<what> не сохранен
// в «path»: <why>." (and that the old file is as it was) and gives false.
// `what` is "Вариант", "Отчет", "График".
bool SaveBytes(const QString& path, const QByteArray& bytes, const QString& what, QWidget* parent);

// The message of a failed save, for a reason already known.
QString NotSavedMessage(const QString& what, const QString& path, const QString& why, bool oldFileKept);
