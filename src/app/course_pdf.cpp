/*
 * Writes the course document as a PDF in two passes. Composer first measures every block against
 * the writer, breaks the text into pages and records drawing commands for each; Paint then starts
 * the pages in turn, replays their commands and adds the numbers. Composer's y_ is the cursor
 * shared by all blocks: each one asks for room, draws at y_ and moves it down. Since commands run
 * long after they are recorded, they carry copies of what they draw, except for graphs, whose
 * windows must still exist then. Coordinates are device pixels from the sheet's corner.
 */
#include "app/course_pdf.h"

#include "app/pdf_info.h"
#include "graphs/graph_window.h"
#include "shell/note_text.h"
#include "shell/state.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

// Stands on the title page and, followed by the calculation's name, in the PDF's title.
const char* const kCourseTitle = "Курсовая работа по тракторам и автомобилям";

// The families are in order of preference, a later one serving when those before it are not
// installed. Sizes are in points, so the pixels depend on the device: 12 points are 50 pixels at
// 300 dpi.
QFont DocumentFont(double points, bool bold, bool italic)
{
    QFont font;
    font.setFamilies({"Liberation Serif", "Times New Roman", "DejaVu Serif"});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The value has to stay in column 1, the one GridLook::valueColors paints. The colour itself is
// not carried here and is passed apart.
QList<QStringList> Rows(const QList<FieldRow>& fields)
{
    QList<QStringList> rows;
    for (const FieldRow& f : fields)
        rows << QStringList{f.caption, f.value, f.unit};
    return rows;
}

namespace {

// Must be the resolution given to the writer, since Mm turns every length into pixels with it.
constexpr int kDpi = 300;

// 25.4 mm give 300 pixels, and the 210 mm of A4's width about 2480.
double Mm(double millimetres)
{
    return millimetres * kDpi / 25.4;
}

// A4 and the margins of a text page (binding on the left).
const QSizeF kA4(Mm(210), Mm(297));
// They leave a text area of 170 by 262 mm; the fixed column widths in CoursePdfBytes add up to
// that 170, so a change here needs them changed too.
const double kLeft = Mm(25), kRight = Mm(15), kTop = Mm(15), kBottom = Mm(20);
// Round a graph: the page's margin, and bands as high above it (its title)
// as below it (the page number), so that it stays centred on the page.
const double kGraphMargin = Mm(10), kGraphBand = Mm(10);
// Inside a table's cell.
const double kPadX = Mm(1.5), kPadY = Mm(0.9);


const QColor kRule(0xB0, 0xB0, 0xB0);
const QColor kHeaderShade(0xE8, 0xE8, 0xE8);

using Command = std::function<void(QPainter&)>;

// Commands run in the order they were added, so a later one covers an earlier one: a header's
// shading has to be added before its text.
struct Page {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // False hides the number only; the page is still counted.
    bool numbered = true;
    // Puts the number in the band under the graph, for a portrait page too.
    bool graph = false;
    std::vector<Command> commands;
};

// How a block of rows looks: a bordered table with a shaded header, or the
// rows of fields with a rule under each.
struct GridLook {
    bool borders = true;
    int headerRows = 1;
    QList<Qt::Alignment> align; // per column; centred when missing
    // Their presence also switches wrapping on and the fitting of the font off.
    QList<double> widths;       // fixed column widths, the texts wrapped in them; natural when empty
    // Counted from the first row after the header; a missing or invalid colour prints black.
    QList<QColor> valueColors;  // per body row, of column 1
};

// Lays the document out page by page as drawing commands; painting them
// afterwards turns each page as it starts.
class Composer {
public:
    // The writer is kept by reference for measuring, so it must outlive the composer.
    explicit Composer(QPdfWriter& writer) : writer_(writer) {}

    std::vector<Page> pages;

    void titlePage(const CourseDocument& d);
    void heading(const QString& text);
    void paragraph(const QString& text);
    void grid(const QString& title, const QList<QStringList>& rows, GridLook look);
    void steps(const std::vector<NoteStep>& steps);
    void graphPage(const CourseGraph& graph);
    // Also puts the cursor back to the top margin, so y_ always refers to the last page, the one
    // add() draws on.
    void newPage(QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        pages.push_back({});
        pages.back().orientation = orientation;
        y_ = kTop;
    }
    // The next text page starts on a page of its own.
    void closePage() { y_ = kA4.height(); }

private:
    double width() const { return kA4.width() - kLeft - kRight; }
    double bottom() const { return kA4.height() - kBottom; }
    // False while there are no pages, which lets ensure() make the first one.
    bool fits(double height) const { return !pages.empty() && y_ + height <= bottom(); }
    // To be called before y_ is read for drawing, as it may move the cursor to a new page.
    void ensure(double height)
    {
        if (!fits(height))
            newPage();
    }
    // Needs a page to exist, since back() of an empty vector is undefined; callers go through
    // newPage or ensure first.
    void add(Command c) { pages.back().commands.push_back(std::move(c)); }
    QList<double> fitColumns(const QList<QStringList>& rows, int headerRows, int columns, QFont& font,
                             QFont& headerFont) const;
    // Measured on the writer, so the sizes are those of the 300 dpi page and not of the screen.
    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, &writer_); }
    // The rectangle is given a height no text will reach, so only the width limits the lines and
    // the result is the height they really take.
    double wrappedHeight(const QFont& font, const QString& text, double w) const
    {
        return metrics(font).boundingRect(QRectF(0, 0, w, 1e6), Qt::TextWordWrap, text).height();
    }
    void text(const QRectF& rect, const QString& s, const QFont& font, int flags, const QColor& color = Qt::black)
    {
        // Captured by value: the strings, fonts and rectangles of the caller are gone by the time
        // Paint runs this.
        add([=](QPainter& p) {
            p.setFont(font);
            p.setPen(color);
            p.drawText(rect, flags, s);
        });
    }

    QPdfWriter& writer_;
    // Top of the next block, in pixels from the sheet's upper edge.
    double y_ = 0;
};

// Placed at fixed heights without moving y_, so the caller must start a new page before any
// flowing text.
void Composer::titlePage(const CourseDocument& d)
{
    newPage();
    pages.back().numbered = false;
    const double w = width();
    const QFont course = DocumentFont(20, true), calculation = DocumentFont(16), person = DocumentFont(14);
    text(QRectF(kLeft, Mm(95), w, Mm(30)), kCourseTitle, course, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap);
    text(QRectF(kLeft, Mm(130), w, Mm(30)), d.calculation, calculation,
         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
    // An empty name or group leaves a line of 20 underscores to be filled in by hand.
    const QString blank(20, QChar('_'));
    const QString lines[] = {
        QStringLiteral("Выполнил(а): ") + (d.student.isEmpty() ? blank : d.student),
        QStringLiteral("Группа: ") + (d.group.isEmpty() ? blank : d.group),
    };
    // The two lines start at 200 and 210 mm, in the right 60% of the text width: 68 mm past the
    // left margin, 93 mm from the edge.
    double y = Mm(200);
    for (const QString& line : lines) {
        text(QRectF(kLeft + w * 0.4, y, w * 0.6, Mm(10)), line, person, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        y += Mm(10);
    }
    text(QRectF(kLeft, kA4.height() - kBottom - Mm(15), w, Mm(10)), QLocale(QLocale::Russian).toString(d.date, "dd.MM.yyyy"),
         person, Qt::AlignHCenter | Qt::AlignBottom);
}

void Composer::heading(const QString& s)
{
    const QFont font = DocumentFont(14, true);
    const double height = wrappedHeight(font, s, width()) + Mm(3);
    // A heading stays with the first lines under it.
    ensure(height + Mm(25));
    // The gap is left out at the top of a page. It is added after the check for room and comes out
    // of the 25 mm reserved there.
    if (y_ > kTop)
        y_ += Mm(4);
    text(QRectF(kLeft, y_, width(), height), s, font, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    y_ += height;
}

void Composer::paragraph(const QString& s)
{
    const QFont font = DocumentFont(12);
    const double height = wrappedHeight(font, s, width()) + Mm(2);
    // Added before ensure(), so that a paragraph moved to a new page starts right at its top,
    // without the gap.
    y_ += Mm(2);
    ensure(height);
    text(QRectF(kLeft, y_, width(), height), s, font, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    y_ += height;
}

// Each block of the note typeset (indices lowered, powers raised) and kept
// whole on its page.
void Composer::steps(const std::vector<NoteStep>& steps)
{
    for (const std::string& html : NoteRichBlocks(steps)) {
        // Shared because the command must be copyable to fit std::function and the laid-out text
        // has to live until Paint draws it.
        auto block = std::make_shared<QTextDocument>();
        // Set before the size is asked for: the layout then works in the writer's pixels, the same
        // units as y_ and width().
        block->documentLayout()->setPaintDevice(&writer_);
        block->setDefaultFont(DocumentFont(11));
        block->setDocumentMargin(0);
        block->setTextWidth(width());
        block->setHtml(QString::fromStdString(html));
        const double height = block->size().height() + Mm(1);
        ensure(height);
        // Taken after ensure(), which may have changed y_.
        const QPointF at(kLeft, y_);
        add([block, at](QPainter& p) {
            // drawContents paints from the origin, so the painter is moved there; Paint's
            // restore() undoes the shift for the next command.
            p.translate(at);
            block->drawContents(&p);
        });
        y_ += height;
    }
}

// Each column as wide as its widest text, the font made smaller until the
// table fits the page's width; at the smallest the columns are narrowed.
QList<double> Composer::fitColumns(const QList<QStringList>& rows, int headerRows, int columns, QFont& font,
                                   QFont& headerFont) const
{
    QList<double> widths;
    // Tries 10, 9.5 and so on down to 6; halves are exact in binary, so 6 itself is reached. Font
    // and headerFont are left at the size chosen, and the caller draws with them.
    for (double points = 10; points >= 6; points -= 0.5) {
        font = DocumentFont(points);
        headerFont = DocumentFont(points, true);
        widths = QList<double>(columns, 0);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                widths[c] = std::max(
                    widths[c], metrics(r < headerRows ? headerFont : font).horizontalAdvance(rows[r][c]) + 2 * kPadX);
        const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        if (total <= width())
            break;
        // Still too wide at 6 points: all columns shrink by one factor, so 200 mm of columns on a
        // 170 mm page are each multiplied by 0.85.
        if (points <= 6)
            for (double& w : widths)
                w *= width() / total;
    }
    return widths;
}

// Measures the title, header and rows first, then draws them through the lambdas below, each of
// which moves y_ by the height it used. Without rows it draws nothing, not even the title.
void Composer::grid(const QString& title, const QList<QStringList>& rows, GridLook look)
{
    if (rows.isEmpty())
        return;
    // The longest row sets the number of columns; shorter rows are filled with empty cells when
    // drawn.
    int columns = 0;
    for (const QStringList& r : rows)
        columns = std::max(columns, static_cast<int>(r.size()));
    // Kept within the rows there are, so the header loops cannot run past the end.
    const int headerRows = std::min(look.headerRows, static_cast<int>(rows.size()));

    // With fixed widths both fonts stay as set here and the header is not bold; fitColumns
    // replaces both for fitted tables.
    QFont font = DocumentFont(look.borders ? 10 : 12), headerFont = font;
    QList<double> widths = look.widths;
    if (widths.isEmpty())
        widths = fitColumns(rows, headerRows, columns, font, headerFont);
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    const double x0 = kLeft;
    // Only fixed columns wrap. Fitted ones were made as wide as their longest text and keep one
    // line per row.
    const bool wrap = !look.widths.isEmpty();

    // When wrapping, the tallest cell sets the height of the row. The padding is taken off the
    // width before measuring, just as drawRow takes it off the cell, so both break lines alike.
    auto rowHeight = [&](const QStringList& r, const QFont& f) {
        double h = metrics(f).height();
        if (wrap)
            for (int c = 0; c < r.size() && c < columns; ++c)
                h = std::max(h, wrappedHeight(f, r[c], widths[c] - 2 * kPadX));
        return h + 2 * kPadY;
    };
    auto drawRow = [&](const QStringList& r, bool header, const QColor& valueColor) {
        const QFont& f = header ? headerFont : font;
        const double h = rowHeight(r, f);
        double x = x0;
        const double y = y_;
        // Shading goes first and spans the whole table, so the texts and borders added after it
        // stay visible.
        if (header && look.borders)
            add([=](QPainter& p) { p.fillRect(QRectF(x0, y, total, h), kHeaderShade); });
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(x, y, widths[c], h);
            const Qt::Alignment a = header ? Qt::AlignCenter : look.align.value(c, Qt::AlignCenter);
            const int flags = int(a | Qt::AlignVCenter) | (wrap ? Qt::TextWordWrap : 0);
            // The header passes an invalid colour and so stays black.
            const QColor color = c == 1 && valueColor.isValid() ? valueColor : QColor(Qt::black);
            text(cell.adjusted(kPadX, kPadY, -kPadX, -kPadY), r.value(c), f, flags, color);
            if (look.borders)
                add([=](QPainter& p) {
                    p.setPen(QPen(Qt::black, Mm(0.2)));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(cell);
                });
            x += widths[c];
        }
        if (!look.borders)
            add([=](QPainter& p) {
                p.setPen(QPen(kRule, Mm(0.15)));
                p.drawLine(QPointF(x0, y + h), QPointF(x0 + total, y + h));
            });
        y_ += h;
    };

    const QFont titleFont = DocumentFont(11, true, true);
    auto drawTitle = [&](const QString& s) {
        if (s.isEmpty())
            return;
        const double h = wrappedHeight(titleFont, s, width()) + Mm(1.5);
        text(QRectF(x0, y_, width(), h), s, titleFont, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        y_ += h;
    };
    auto drawHeader = [&] {
        for (int r = 0; r < headerRows; ++r)
            drawRow(rows[r], true, {});
    };
    double headerHeight = 0;
    for (int r = 0; r < headerRows; ++r)
        headerHeight += rowHeight(rows[r], headerFont);
    const double titleHeight = title.isEmpty() ? 0 : wrappedHeight(titleFont, title, width()) + Mm(1.5);
    const double firstRow = rows.size() > headerRows ? rowHeight(rows[headerRows], font) : 0;

    y_ += Mm(2);
    // Title, header and first body row are asked for together, so a table never starts with its
    // header alone at the foot of a page.
    ensure(titleHeight + headerHeight + firstRow);
    drawTitle(title);
    drawHeader();
    for (int r = headerRows; r < rows.size(); ++r) {
        // A copy, because the group's name may be put into it below while the table itself stays
        // unchanged.
        QStringList row = rows[r];
        if (!fits(rowHeight(row, font))) {
            // Over the page: the header again, under the title marked as continued.
            newPage();
            if (!title.isEmpty())
                drawTitle(title + QStringLiteral(" (продолжение)"));
            drawHeader();
            // A first column that names a group of rows once (the gear) names
            // it again where the group goes on over the page.
            if (!row.isEmpty() && row[0].isEmpty() && row.join(QString()).size() > 0)
                for (int above = r - 1; above >= headerRows; --above)
                    if (!rows[above].value(0).isEmpty()) {
                        // If rows 3 to 6 belong to one gear and only row 3 names it, a break
                        // before row 6 looks back through 5 and 4 to row 3 and prints its name
                        // again. A row with all cells empty is left as it is.
                        row[0] = rows[above][0];
                        break;
                    }
        }
        drawRow(row, false, look.valueColors.value(r - headerRows));
    }
}

void Composer::graphPage(const CourseGraph& graph)
{
    GraphWindow* window = graph.window;
    // The orientation is the picture's: drawn once for the window when it
    // has never been shown.
    if (window->imgGr->canvas().image.isNull())
        window->imgGrDblClick();
    // Read after the drawing above, since the page must be created with its orientation.
    const QPageLayout::Orientation orientation = window->GraphOrientation();
    newPage(orientation);
    pages.back().graph = true;
    const QSizeF page = orientation == QPageLayout::Landscape ? kA4.transposed() : kA4;
    const QRectF band(kGraphMargin, kGraphMargin, page.width() - 2 * kGraphMargin, kGraphBand);
    text(band, graph.title, DocumentFont(12, true), Qt::AlignCenter);
    // Centred, with 20 mm left above and below: 190 by 257 mm in portrait, 277 by 170 mm in
    // landscape.
    const QRectF target(kGraphMargin, kGraphMargin + kGraphBand, page.width() - 2 * kGraphMargin,
                        page.height() - 2 * (kGraphMargin + kGraphBand));
    const QAbstractButton* showPoints = graph.showPoints;
    // Keeps bare pointers, so the window and its checkbox must live until Paint has run; the
    // checkbox is read then, not now.
    add([window, target, showPoints](QPainter& p) {
        SharedState& st = state();
        // The flag is shared by the whole program: it takes this page's checkbox for the painting
        // only and is put back after, so one graph's choice does not reach the next.
        const bool shown = st.bShowPoint;
        if (showPoints)
            st.bShowPoint = showPoints->isChecked();
        window->PaintGraph(p, target);
        st.bShowPoint = shown;
    });
    // Puts y_ below the bottom margin, so the next block fails fits() and opens a portrait page
    // instead of printing over the graph.
    closePage();
}

// Every page painted, each numbered at its foot but the title page.
bool Paint(QPdfWriter& writer, const std::vector<Page>& pages)
{
    QPainter painter;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Has to come before begin() or newPage(), as it applies to the page about to start and
        // not to one already open.
        writer.setPageOrientation(pages[i].orientation);
        // The first page is opened by begin() itself; calling newPage() for it as well would leave
        // a blank sheet in front.
        if (i == 0 ? !painter.begin(&writer) : !writer.newPage())
            return false;
        // Each command gets the painter in its starting state, so pens, fonts and shifts do not
        // leak into the next one.
        for (const Command& c : pages[i].commands) {
            painter.save();
            c(painter);
            painter.restore();
        }
        if (pages[i].numbered) {
            // In the bottom margin; on a graph's page in the band under it.
            const bool graph = pages[i].orientation == QPageLayout::Landscape || pages[i].graph;
            const QSizeF page = pages[i].orientation == QPageLayout::Landscape ? kA4.transposed() : kA4;
            const QRectF band = graph ? QRectF(0, page.height() - kGraphMargin - kGraphBand, page.width(), kGraphBand)
                                      : QRectF(0, page.height() - kBottom, page.width(), kBottom);
            painter.setFont(DocumentFont(11));
            painter.setPen(Qt::black);
            // The title page is counted though it shows no number, so the inputs start on page 2.
            painter.drawText(band, Qt::AlignCenter, QString::number(i + 1));
        }
    }
    return painter.end();
}


} // namespace

QByteArray CoursePdfBytes(const CourseDocument& document)
{
    QBuffer pdf;
    // The buffer collects the file in memory and is declared outside the block, so it outlives the
    // writer.
    pdf.open(QIODevice::WriteOnly);
    {
        // The block ends the writer's life before the bytes are read from the buffer.
        QPdfWriter writer(&pdf);
        writer.setResolution(kDpi);
        // No margins here, so that (0, 0) is the corner of the sheet; Composer keeps the margins
        // itself.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        const QString title = QString(kCourseTitle) + ". " + document.calculation;
        writer.setTitle(title);
        writer.setCreator(QGuiApplication::applicationDisplayName());

        Composer c(writer);
        c.titlePage(document);
        // The title page leaves y_ at the top, so without this the inputs would be printed over
        // it.
        c.newPage();
        c.heading(QStringLiteral("Исходные данные"));
        GridLook inputs;
        inputs.align = {Qt::AlignLeft, Qt::AlignCenter, Qt::AlignCenter};
        inputs.widths = {Mm(100), Mm(40), Mm(30)};
        // The names of the columns go in as row 0, which GridLook's default of one header row
        // shades and repeats on later pages.
        c.grid({}, QList<QStringList>{{"Величина", "Значение", "Единица"}} + Rows(document.inputs), inputs);
        for (const CourseSection& s : document.sections) {
            c.heading(s.title);
            c.steps(s.steps);
            GridLook fields;
            fields.borders = false;
            // No header, so field number n is body row n and takes colour number n from the list
            // filled below.
            fields.headerRows = 0;
            fields.align = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
            fields.widths = {Mm(112), Mm(26), Mm(32)};
            for (const FieldRow& f : s.contents.fields)
                fields.valueColors << f.color;
            c.grid({}, Rows(s.contents.fields), fields);
            for (const QString& line : s.contents.lines)
                c.paragraph(line);
            for (const PageTable& t : s.contents.tables) {
                // No widths are given, so the columns are fitted to their texts and the font
                // shrinks as needed.
                GridLook table;
                table.headerRows = t.headerRows;
                c.grid(t.title, t.rows, table);
            }
            for (const CourseGraph& g : s.graphs)
                c.graphPage(g);
        }
        if (!Paint(writer, c.pages))
            return {};
    }
    QByteArray bytes = pdf.data();
    // The author goes into the finished bytes, once the writer is gone; without a student's name
    // they are returned as written.
    if (!document.student.isEmpty())
        bytes = WithPdfAuthor(bytes, document.student);
    return bytes;
}
