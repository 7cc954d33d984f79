// Getting a graph out of its window: the clipboard, PNG, PDF and SVG files and
// the printer. Files and pages get the graph drawn anew by the same DrawGr at
// their own size: PNG pixel by pixel, PDF, SVG and the printer as lines and
// text, which stay sharp at any zoom and whose text can be selected.
#include "graphs/graph_window.h"

#include "graphs/svg_texts.h"
#include "shell/file_saving.h"
#include "shell/modal_seam.h"
#include "shell/save_folder.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// The folder of the last graph saved, for the next proposal.
SaveFolder& GraphFolder()
{
    static SaveFolder folder;
    return folder;
}

// The window's title as a file name.
QString BaseNameFrom(const QString& title)
{
    const QString name = FileNameOfTitle(title);
    return name.isEmpty() ? QStringLiteral("График") : name;
}

const QStringList& SaveFilters()
{
    // In the order of GraphWindow::GraphFile.
    static const QStringList filters = {
        QStringLiteral("Изображение PNG, размер окна (*.png)"),
        QStringLiteral("Изображение PNG, качество печати A4 300 dpi (*.png)"),
        QStringLiteral("Документ PDF, страница A4 (*.pdf)"),
        QStringLiteral("Рисунок SVG (*.svg)"),
    };
    return filters;
}

// The extension decides between PNG, PDF and SVG (the save dialog gives
// one); the filter between the two PNGs.
GraphWindow::GraphFile KindFor(const QString& fileName, int filterIndex)
{
    using GraphFile = GraphWindow::GraphFile;
    const auto kind = static_cast<GraphFile>(std::clamp(filterIndex, 0, 3));
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "pdf")
        return GraphFile::Pdf;
    if (suffix == "svg")
        return GraphFile::Svg;
    const bool png = kind == GraphFile::PngWindowSize || kind == GraphFile::PngPrintQuality;
    return suffix != "png" || png ? kind : GraphFile::PngPrintQuality;
}

// An A4 page in pixels at the resolution, in the orientation.
QSize A4Pixels(int dotsPerInch, QPageLayout::Orientation orientation)
{
    // From millimetres: the page size in points would lose a pixel.
    const QSizeF millimetres = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    QSize page = (millimetres * dotsPerInch / 25.4).toSize();
    if (orientation == QPageLayout::Landscape)
        page.transpose();
    return page;
}

QByteArray PngBytes(const QImage& image)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    return !image.isNull() && image.save(&png, "PNG") ? png.data() : QByteArray();
}

int MarginPixels(int dotsPerInch)
{
    return qRound(GraphWindow::kPageMarginMm * dotsPerInch / 25.4);
}

} // namespace

void GraphWindow::CreateGraphMenu()
{
    pmGraph = new QMenu(this);
    miCopy = pmGraph->addAction(QStringLiteral("Копировать"), this, &GraphWindow::miCopyClick);
    miCopy->setShortcut(QKeySequence::Copy);
    miSaveAs = pmGraph->addAction(QStringLiteral("Сохранить как…"), this, &GraphWindow::miSaveAsClick);
    miSaveAs->setShortcut(QKeySequence::Save);
    miPrint = pmGraph->addAction(QStringLiteral("Печать…"), this, &GraphWindow::miPrintClick);
    miPrint->setShortcut(QKeySequence::Print);
    miPreview = pmGraph->addAction(QStringLiteral("Предварительный просмотр…"), this, &GraphWindow::miPreviewClick);
    // The shortcuts work anywhere in the window, not only with the menu open.
    addActions(pmGraph->actions());
}

// The image and the scroll box leave their context menu requests to the window.
void GraphWindow::contextMenuEvent(QContextMenuEvent* event)
{
    pmGraph->popup(event->globalPos());
    event->accept();
}

QImage GraphWindow::RenderGraph(QSize pixels, int dotsPerInch)
{
    const QImage shown = imgGr->canvas().image;
    const QRect shownGeometry = imgGr->geometry();
    renderSize_ = pixels;
    imgGr->SetOffscreenDpi(dotsPerInch);
    DrawPicture();
    QImage rendered = imgGr->canvas().image;
    imgGr->SetOffscreenDpi(0);
    renderSize_ = QSize();
    imgGr->canvas().image = shown;
    imgGr->setGeometry(shownGeometry);
    return rendered;
}

QPageLayout::Orientation GraphWindow::GraphOrientation() const
{
    const QImage& shown = imgGr->canvas().image;
    const QSize picture = shown.isNull() ? size() : shown.size();
    return picture.height() > picture.width() ? QPageLayout::Portrait : QPageLayout::Landscape;
}

QImage GraphWindow::PrintQualityImage()
{
    const QSize page = A4Pixels(kPrintDpi, GraphOrientation());
    const int margin = MarginPixels(kPrintDpi);
    const QImage graph = RenderGraph(page - 2 * QSize(margin, margin), kPrintDpi);
    QImage sheet = BlankImage(page.width(), page.height());
    sheet.setDotsPerMeterX(graph.dotsPerMeterX());
    sheet.setDotsPerMeterY(graph.dotsPerMeterY());
    QPainter(&sheet).drawImage((page.width() - graph.width()) / 2, (page.height() - graph.height()) / 2, graph);
    return sheet;
}

bool GraphWindow::PaintGraph(QPainter& painter, const QRectF& target)
{
    if (!painter.isActive() || target.isEmpty() || painter.device()->logicalDpiX() <= 0)
        return false;
    const QSize layout = (target.size() * kPrintDpi / painter.device()->logicalDpiX()).toSize();
    if (layout.isEmpty())
        return false;
    PaintLaidOut(painter, target, layout);
    return true;
}

QSize GraphWindow::PaintLaidOut(QPainter& painter, const QRectF& target, QSize layout)
{
    const QRect shownGeometry = imgGr->geometry();
    painter.save();
    renderSize_ = layout;
    imgGr->SetVectorTarget(&painter, target, layout, kPrintDpi);
    DrawPicture();
    const QSize sheet = SheetSize(imgGr->canvas());
    imgGr->SetVectorTarget(nullptr, {}, {}, 0);
    renderSize_ = QSize();
    painter.restore();
    imgGr->setGeometry(shownGeometry);
    return sheet;
}

QSize GraphWindow::SheetFor(QSize area)
{
    QPicture scratch;
    QPainter painter(&scratch);
    return PaintLaidOut(painter, QRectF(QPointF(), QSizeF(area)), area);
}

// Centred on the whole page: the margins each way are the larger of the
// page's two, and at least the graph's own.
bool GraphWindow::PaintOnPage(QPainter& painter, const QPagedPaintDevice& page)
{
    const int dpi = page.logicalDpiX();
    const QPageLayout layout = page.pageLayout();
    const QRectF full = layout.fullRectPixels(dpi);
    const QRectF paint = layout.paintRectPixels(dpi);
    const double least = MarginPixels(dpi);
    const double mx = std::max({paint.left(), full.width() - paint.right(), least});
    const double my = std::max({paint.top(), full.height() - paint.bottom(), least});
    const QRectF target(mx - paint.left(), my - paint.top(), full.width() - 2 * mx, full.height() - 2 * my);
    return PaintGraph(painter, target);
}

QByteArray GraphWindow::PdfBytes(const QPageLayout& layout)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kPrintDpi);
        writer.setPageLayout(layout);
        writer.setTitle(windowTitle());
        writer.setCreator(QGuiApplication::applicationDisplayName());
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        const bool painted = PaintOnPage(painter, writer);
        if (!painter.end() || !painted)
            return {};
    }
    return pdf.data();
}

// The picture of the graph as laid out for an A4 page, at its own size and
// a white margin round it, its texts readable in any viewer (svg_texts.h).
QByteArray GraphWindow::SvgBytes()
{
    const int margin = MarginPixels(kPrintDpi);
    const QSize area = A4Pixels(kPrintDpi, GraphOrientation()) - 2 * QSize(margin, margin);
    const QSize sheet = SheetFor(area);
    if (sheet.isEmpty())
        return {};
    // Room for a caption that a viewer's stand-in font sets wider.
    const int room = qRound(kSvgMarginMm * kPrintDpi / 25.4);
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&drawn);
    svg.setSize(sheet + 2 * QSize(room, room));
    svg.setViewBox(QRect(QPoint(-room, -room), sheet + 2 * QSize(room, room)));
    svg.setResolution(kPrintDpi);
    svg.setTitle(windowTitle());
    svg.setDescription(QGuiApplication::applicationDisplayName());
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    // The area placed so that the sheet centred in it lands at the origin.
    const QPointF corner(-(area.width() - sheet.width()) / 2.0, -(area.height() - sheet.height()) / 2.0);
    PaintLaidOut(painter, QRectF(corner, QSizeF(area)), area);
    return painter.end() ? WithPortableTexts(drawn.data()) : QByteArray();
}

bool GraphWindow::SaveGraph(const QString& fileName, GraphFile kind)
{
    QByteArray bytes;
    switch (kind) {
    case GraphFile::PngWindowSize:
        bytes = PngBytes(imgGr->canvas().image);
        break;
    case GraphFile::PngPrintQuality:
        bytes = PngBytes(PrintQualityImage());
        break;
    case GraphFile::Pdf:
        bytes = PdfBytes(QPageLayout(QPageSize(QPageSize::A4), GraphOrientation(),
                                     QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                                     QPageLayout::Millimeter));
        break;
    case GraphFile::Svg:
        bytes = SvgBytes();
        break;
    }
    return SaveBytes(fileName, bytes, QStringLiteral("График"), this);
}

bool GraphWindow::PrintGraph(QPrinter& printer)
{
    // "Печать в файл": the PDF is made in memory and written as every file,
    // so that a full disk is told and leaves the old file. A preview's
    // pages are no file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
        printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Pdf)
        return SaveBytes(printer.outputFileName(), PdfBytes(printer.pageLayout()), QStringLiteral("График"), this);
    QPainter painter;
    if (painter.begin(&printer) && PaintOnPage(painter, printer) && painter.end())
        return true;
    Seam::message(Seam::MessageKind::Warning, QStringLiteral("Не удалось напечатать график"), this);
    return false;
}

void GraphWindow::miCopyClick()
{
    if (!imgGr->canvas().image.isNull())
        QGuiApplication::clipboard()->setImage(imgGr->canvas().image);
}

void GraphWindow::miSaveAsClick()
{
    const Seam::SaveFileAnswer answer = Seam::askSaveFileName(
        {QStringLiteral("Сохранить график"), GraphFolder().proposal(BaseNameFrom(windowTitle()), windowTitle(), ".png"),
         SaveFilters()},
        this);
    if (answer.fileName.isEmpty())
        return;
    if (SaveGraph(answer.fileName, KindFor(answer.fileName, answer.filterIndex)))
        GraphFolder().remember(answer.fileName);
}

// The printer's document is named as a saved PDF would be, and that is the
// file a print to a file proposes; the printer's file is what a print to a
// file chose.
QString GraphWindow::NamePrinted(QPrinter& printer) const
{
    const QString proposed = GraphFolder().proposal(BaseNameFrom(windowTitle()), windowTitle(), ".pdf");
    printer.setPageOrientation(GraphOrientation());
    printer.setDocName(QFileInfo(proposed).completeBaseName());
    return proposed;
}

void GraphWindow::miPrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    const QString proposed = NamePrinted(printer);
    // Without a printer, the PDF file is what Qt prints to.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(proposed);
    if (Seam::askPrint(printer, this))
        PrintGraph(printer);
}

void GraphWindow::miPreviewClick()
{
    QPrinter printer(QPrinter::HighResolution);
    NamePrinted(printer);
    Seam::showPrintPreview(printer, [this](QPrinter& pages) { PrintGraph(pages); }, this);
}
