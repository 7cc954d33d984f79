#include "graphs/svg_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Our families with the ones a viewer may have instead: first those as
// wide as ours (Arial as Tahoma), wider ones last.
QString FamilyList(const QString& family)
{
    static const QHash<QString, QString> fallbacks = {
        {"Tahoma", "Tahoma, Arial, 'Liberation Sans', Helvetica, 'DejaVu Sans Condensed', sans-serif"},
        {"Calibri", "Calibri, Carlito, 'Liberation Sans Narrow', 'Arial Narrow', sans-serif"},
        {"Arial Narrow", "'Arial Narrow', 'Liberation Sans Narrow', 'DejaVu Sans Condensed', sans-serif"},
        {"Liberation Sans", "'Liberation Sans', Arial, Helvetica, sans-serif"},
    };
    return fallbacks.value(family, "'" + family + "', sans-serif");
}

// The advance of the text in our font of that family, size (in the
// picture's units), weight and style.
double Advance(const QXmlStreamAttributes& a, const QString& text)
{
    QFont font(a.value("font-family").toString());
    font.setPointSizeF(a.value("font-size").toDouble());
    font.setWeight(QFont::Weight(a.value("font-weight").toInt()));
    font.setItalic(a.value("font-style") == QLatin1String("italic"));
    // At 72 dots per inch a point is a unit of the picture.
    static const QImage units = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return QFontMetricsF(font, &units).horizontalAdvance(text);
}

// The attributes with the family list in place of the family.
QXmlStreamAttributes WithFamilies(const QXmlStreamAttributes& in)
{
    QXmlStreamAttributes out;
    for (const QXmlStreamAttribute& a : in)
        out.append(a.qualifiedName().toString(), a.name() == QLatin1String("font-family")
                                                     ? FamilyList(a.value().toString())
                                                     : a.value().toString());
    return out;
}

} // namespace

QByteArray WithPortableTexts(const QByteArray& svg)
{
    QXmlStreamReader in(svg);
    // Names and namespace declarations as written: copied, not understood.
    in.setNamespaceProcessing(false);
    QByteArray result;
    QXmlStreamWriter out(&result);
    while (!in.atEnd()) {
        in.readNext();
        switch (in.tokenType()) {
        case QXmlStreamReader::StartDocument:
            out.writeStartDocument(in.documentVersion().toString(), in.isStandaloneDocument());
            break;
        case QXmlStreamReader::EndDocument:
            out.writeEndDocument();
            break;
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = in.attributes();
            if (in.name() == QLatin1String("text")) {
                const QString text = in.readElementText();
                out.writeStartElement(in.qualifiedName().toString());
                out.writeAttributes(WithFamilies(attributes));
                if (attributes.hasAttribute("font-family") && !text.isEmpty()) {
                    out.writeAttribute("textLength", QString::number(Advance(attributes, text), 'f', 2));
                    out.writeAttribute("lengthAdjust", "spacingAndGlyphs");
                }
                out.writeCharacters(text);
                out.writeEndElement();
                break;
            }
            out.writeStartElement(in.qualifiedName().toString());
            out.writeAttributes(WithFamilies(attributes));
            break;
        }
        case QXmlStreamReader::EndElement:
            out.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (!in.isWhitespace())
                out.writeCharacters(in.text().toString());
            break;
        case QXmlStreamReader::Comment:
            out.writeComment(in.text().toString());
            break;
        default:
            break;
        }
    }
    return in.hasError() ? svg : result;
}
