#include "app/pdf_info.h"

#include <QRegularExpression>

namespace {

// A text string of PDF: UTF-16 big-endian with its byte order mark, in hex.
QByteArray PdfText(const QString& text)
{
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() >> 8));
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

} // namespace

QByteArray WithPdfAuthor(const QByteArray& pdf, const QString& author)
{
    // The last trailer: the number of objects, the catalogue, the present
    // information dictionary and where the cross-references start.
    const qsizetype at = pdf.lastIndexOf("trailer");
    if (at < 0)
        return pdf;
    const QString trailer = QString::fromLatin1(pdf.mid(at));
    const auto size = QRegularExpression(R"(/Size\s+(\d+))").match(trailer);
    const auto root = QRegularExpression(R"(/Root\s+(\d+\s+\d+\s+R))").match(trailer);
    const auto info = QRegularExpression(R"(/Info\s+(\d+)\s+0\s+R)").match(trailer);
    const auto xref = QRegularExpression(R"(startxref\s+(\d+))").match(trailer);
    if (!size.hasMatch() || !root.hasMatch() || !xref.hasMatch())
        return pdf;

    // The entries of the present dictionary are kept, the author added.
    QByteArray entries;
    if (info.hasMatch()) {
        const QByteArray head = info.captured(1).toLatin1() + " 0 obj";
        const qsizetype start = pdf.indexOf("\n" + head);
        const qsizetype open = start < 0 ? -1 : pdf.indexOf("<<", start);
        const qsizetype close = open < 0 ? -1 : pdf.indexOf(">>", open);
        if (close > open && open >= 0) {
            // Latin-1 keeps every byte as it is.
            QString kept = QString::fromLatin1(pdf.mid(open + 2, close - open - 2));
            kept.remove(QRegularExpression(R"(/Author\s*(\([^)]*\)|<[^>]*>))"));
            entries = kept.toLatin1();
        }
    }
    const int object = size.captured(1).toInt();
    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    const qsizetype objectAt = pdf.size() + update.size();
    update += QByteArray::number(object) + " 0 obj\n<<" + entries + "\n/Author " + PdfText(author) + "\n>>\nendobj\n";
    const qsizetype xrefAt = pdf.size() + update.size();
    update += "xref\n" + QByteArray::number(object) + " 1\n" +
              QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Info " + QByteArray::number(object) +
              " 0 R\n/Root " + root.captured(1).toLatin1() + "\n/Prev " + xref.captured(1).toLatin1() +
              "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return pdf + update;
}
