// A saved PDF read back with the poppler tools: its text as a reader's
// search finds it, and its page as a picture.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pdf_reader {

inline bool Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString()
                      << " (tools/setup.sh installs poppler-utils)";
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// The text of every page, as UTF-8 from the PDF's own text objects. The
// program writes "∙" (U+2219); a font without that glyph draws it as "·"
// (U+00B7) and the PDF's text then holds that: both read as "·", whatever
// fonts the machine has.
inline QString Text(const QString& pdf)
{
    QByteArray text;
    Run(PDFTOTEXT, {"-enc", "UTF-8", pdf, "-"}, &text);
    return QString::fromUtf8(text).replace(QChar(0x2219), QChar(0xB7));
}

// The text of each page, the first at 0.
inline QStringList PageTexts(const QString& pdf)
{
    QStringList pages = Text(pdf).split(QChar('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast(); // after the last page's form feed
    return pages;
}

// A field of the document's information ("Title", "Author", "Pages").
inline QString Info(const QString& pdf, const QString& field)
{
    QByteArray info;
    Run(PDFINFO, {"-enc", "UTF-8", pdf}, &info);
    for (const QString& line : QString::fromUtf8(info).split('\n'))
        if (line.startsWith(field + ":"))
            return line.mid(field.size() + 1).trimmed();
    return {};
}

// A page (the first is 1) at the resolution.
inline QImage Page(const QString& pdf, int dotsPerInch, int page = 1)
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath("page");
    const QString number = QString::number(page);
    if (!Run(PDFTOPPM, {"-r", QString::number(dotsPerInch), "-png", "-singlefile", "-f", number, "-l", number, pdf, prefix}))
        return {};
    return QImage(prefix + ".png");
}

// The smallest rectangle holding every pixel darker than near-white.
inline QRect InkBounds(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int left = rgb.width(), top = rgb.height(), right = -1, bottom = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qGray(line[x]) < 240) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// How far the drawing's centre lies from the page's, as parts of the page.
inline QPointF OffCentre(const QImage& page)
{
    const QRect ink = InkBounds(page);
    const QPointF off = QRectF(ink).center() - QRectF(page.rect()).center();
    return {off.x() / page.width(), off.y() / page.height()};
}

} // namespace pdf_reader
