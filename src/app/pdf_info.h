// The author of a PDF, which the PDF writer of this Qt does not set: added
// as an incremental update (a new information dictionary after the file,
// with its own cross-reference section), so that nothing written moves.
#pragma once

#include <QByteArray>
#include <QString>

// The PDF with `author` in its information dictionary; the PDF as it was
// when its trailer cannot be read.
QByteArray WithPdfAuthor(const QByteArray& pdf, const QString& author);
