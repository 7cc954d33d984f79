/*
 * Composes the course work as an OpenDocument text in memory. CourseNoteOdtBytes walks the
 * CourseDocument in order and NoteComposer appends each piece to one QTextDocument through a
 * single cursor. Graphs are drawn on the calling thread while their PNGs are packed on others, so
 * the text first refers to a picture only by name. packPictures has to run after the last graph
 * and before the document is written, or the names would have no data behind them.
 */
#include "app/course_note.h"

#include "graphs/graph_window.h"
#include "shell/note_text.h"
#include "shell/state.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImageWriter>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>

#include <future>
#include <utility>
#include <vector>

namespace {

// An image's size in a text document is counted in pixels at 96 dpi.
constexpr double kPixelsPerCm = 96 / 2.54;
// The text's width on an A4 page with the usual margins.
constexpr double kTextWidthCm = 16.5;

QTextCharFormat Characters(double points, bool bold = false)
{
    QTextCharFormat format;
    format.setFont(DocumentFont(points, bold));
    return format;
}

// A picture as PNG, quickly: the pictures are lines on white, which zlib's
// fastest level packs well. Qt's PNG writer takes a ratio of 0…100 for
// zlib's levels 0…9: 11 is level 1 (below it the data stands uncompressed,
// and the note's zip had to pack megabytes again).
QByteArray Png(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(11);
    writer.write(image);
    return png;
}

// Appends to a document it does not own, which must outlive it. Each piece opens its own paragraph
// through block() and leaves cursor_ at the document's end, where the next piece starts.
class NoteComposer {
public:
    explicit NoteComposer(QTextDocument& document) : document_(document), cursor_(&document) {}

    void titlePage(const CourseDocument& d);
    void heading(const QString& text, bool newPage = false);
    void paragraph(const QString& text, Qt::Alignment align = Qt::AlignLeft);
    void steps(const std::vector<NoteStep>& steps);
    void table(const QList<QStringList>& rows, int headerRows);
    void graph(const CourseGraph& graph);
    // The pictures' PNGs, packed beside the composing, put in the document.
    void packPictures();

private:
    void block(Qt::Alignment align, bool pageBreak = false, double above = 0);

    QTextDocument& document_;
    QTextCursor cursor_;
    // True until the first block() call.
    bool first_ = true;
    int pictures_ = 0;
    // Picture names with their PNGs still being packed, in the order the graphs were added.
    std::vector<std::pair<QString, std::future<QByteArray>>> packing_;
};

// A new QTextDocument already holds one empty paragraph. The first call formats that one instead
// of inserting another, otherwise a blank line would stand above the title.
void NoteComposer::block(Qt::Alignment align, bool pageBreak, double above)
{
    QTextBlockFormat format;
    format.setAlignment(align);
    format.setTopMargin(above);
    if (pageBreak)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (first_)
        cursor_.setBlockFormat(format);
    else
        cursor_.insertBlock(format);
    first_ = false;
}

// The large margins above the paragraphs spread the title down the page. No page break is added at
// the end: the heading that follows has to ask for a new page itself.
void NoteComposer::titlePage(const CourseDocument& d)
{
    block(Qt::AlignHCenter, false, 200);
    cursor_.insertText(kCourseTitle, Characters(20, true));
    block(Qt::AlignHCenter, false, 24);
    cursor_.insertText(d.calculation, Characters(16));
    // Twenty underscores stand in for a missing name or group, so that it can be filled in by
    // hand.
    const QString blank(20, QChar('_'));
    block(Qt::AlignRight, false, 160);
    cursor_.insertText(QStringLiteral("Выполнил(а): ") + (d.student.isEmpty() ? blank : d.student), Characters(14));
    block(Qt::AlignRight);
    cursor_.insertText(QStringLiteral("Группа: ") + (d.group.isEmpty() ? blank : d.group), Characters(14));
    block(Qt::AlignHCenter, false, 120);
    cursor_.insertText(QLocale(QLocale::Russian).toString(d.date, "dd.MM.yyyy"), Characters(14));
}

void NoteComposer::heading(const QString& text, bool newPage)
{
    block(Qt::AlignLeft, newPage, 18);
    cursor_.insertText(text, Characters(14, true));
}

void NoteComposer::paragraph(const QString& text, Qt::Alignment align)
{
    block(align, false, 6);
    cursor_.insertText(text, Characters(12));
}

void NoteComposer::steps(const std::vector<NoteStep>& steps)
{
    if (steps.empty())
        return;
    block(Qt::AlignLeft, false, 6);
    // The rich text's own font: the document's, at the size of the text.
    cursor_.insertHtml(QStringLiteral("<div style=\"font-family: 'Liberation Serif', 'Times New Roman', serif; "
                                      "font-size: 12pt;\">") +
                       QString::fromStdString(NoteRichText(steps)) + "</div>");
}

void NoteComposer::table(const QList<QStringList>& rows, int headerRows)
{
    if (rows.isEmpty())
        return;
    // Rows may differ in length. The longest sets the column count and a shorter one leaves its
    // last cells empty: rows of 3 and 2 cells make 3 columns, with one blank cell.
    int columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, int(row.size()));
    block(Qt::AlignLeft, false, 6);
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setHeaderRowCount(headerRows);
    QTextTable* table = cursor_.insertTable(int(rows.size()), columns, format);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
            cell.insertText(rows[r][c], Characters(10, r < headerRows));
        }
    // insertTable leaves the cursor inside the first cell, and the cells were filled through
    // cursors of their own. Without this move the next paragraph would land in the table.
    cursor_.movePosition(QTextCursor::End);
}

// Draws the graph at print resolution, starts packing it and puts a named picture with its title
// below into the text. It must run on the windows' thread, because it uses the graph's window and
// the shared state.
void NoteComposer::graph(const CourseGraph& graph)
{
    GraphWindow* window = graph.window;
    if (window->imgGr->canvas().image.isNull())
        window->imgGrDblClick();
    // As wide as the text; a tall graph a little narrower, so that it keeps
    // to one page.
    const bool landscape = window->GraphOrientation() == QPageLayout::Landscape;
    const double widthCm = landscape ? kTextWidthCm : 14, heightCm = landscape ? 11.5 : 19;
    // The same centimetres are used twice: here for the pixels drawn at kPrintDpi, and below for
    // the size in the text at 96 dpi, where 16.5 cm is about 624 units. Both keep the same
    // proportions, so the picture is not stretched.
    const QSize pixels(qRound(widthCm / 2.54 * GraphWindow::kPrintDpi), qRound(heightCm / 2.54 * GraphWindow::kPrintDpi));
    SharedState& st = state();
    // Whether points are shown is read from shared state, so the page's own choice is set there
    // only while this graph is drawn and then put back. Without a check box the current setting
    // applies.
    const bool shown = st.bShowPoint;
    if (graph.showPoints)
        st.bShowPoint = graph.showPoints->isChecked();
    const QImage image = window->RenderGraph(pixels, GraphWindow::kPrintDpi);
    st.bShowPoint = shown;

    // Packed on another thread while the next graph is drawn (drawing stays
    // on the windows' thread): most of the note's time is spent packing.
    const QString name = QStringLiteral("graph%1.png").arg(++pictures_);
    // The lambda holds its own QImage, so the packing does not depend on this call's locals.
    // launch::async starts it at once; a deferred task would only run when packPictures asks for
    // the result.
    packing_.emplace_back(name, std::async(std::launch::async, [image] { return Png(image); }));

    block(Qt::AlignHCenter, false, 12);
    QTextImageFormat picture;
    picture.setName(name);
    picture.setWidth(widthCm * kPixelsPerCm);
    picture.setHeight(heightCm * kPixelsPerCm);
    cursor_.insertImage(picture);
    block(Qt::AlignHCenter);
    cursor_.insertText(graph.title, Characters(12, true));
}

// Waits for each PNG in turn and adds it on this thread, so the workers never touch the document.
// The URL has to equal the name given to the picture in graph(). A future gives its result only
// once, hence the clearing afterwards.
void NoteComposer::packPictures()
{
    for (auto& [name, png] : packing_)
        document_.addResource(QTextDocument::ImageResource, QUrl(name), png.get());
    packing_.clear();
}

} // namespace

// Returns the finished file's bytes, or an empty array when the writer fails.
QByteArray CourseNoteOdtBytes(const CourseDocument& document)
{
    QTextDocument text;
    text.setDefaultFont(DocumentFont(12));
    text.setMetaInformation(QTextDocument::DocumentTitle, QString(kCourseTitle) + ". " + document.calculation);
    NoteComposer c(text);
    c.titlePage(document);
    // The inputs start a new page and so end the title page; the sections after them follow on
    // without forced breaks.
    c.heading(QStringLiteral("Исходные данные"), true);
    c.table(QList<QStringList>{{"Величина", "Значение", "Единица"}} + Rows(document.inputs), 1);
    for (const CourseSection& s : document.sections) {
        c.heading(s.title);
        c.steps(s.steps);
        // The word "Результаты:" separates the fields from the steps above them. With no steps the
        // fields stand directly under the section's heading. Their table has no header row, so
        // none of its rows is bold.
        if (!s.contents.fields.isEmpty()) {
            if (!s.steps.empty())
                c.paragraph(QStringLiteral("Результаты:"));
            c.table(Rows(s.contents.fields), 0);
        }
        for (const QString& line : s.contents.lines)
            c.paragraph(line);
        for (const PageTable& t : s.contents.tables) {
            if (!t.title.isEmpty())
                c.paragraph(t.title);
            c.table(t.rows, t.headerRows);
        }
        for (const CourseGraph& g : s.graphs)
            c.graph(g);
    }
    c.packPictures();
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&out, "odf");
    if (!writer.write(&text))
        return {};
    return bytes;
}
