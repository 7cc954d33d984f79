// Getting a graph out of its window: the clipboard, PNG, PDF and SVG files and
// the printer. Files and pages get the graph drawn anew by the same DrawGr at
// their own size: PNG pixel by pixel, PDF, SVG and the printer as lines and
// text, which stay sharp at any zoom and whose text can be selected.
#include "graphs/graph_window.h"

#include "graphs/svg_texts.h"
#include "shell/modal_seam.h"
#include "shell/save_folder.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPageSize>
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

// The extension typed decides between PNG, PDF and SVG; without one, the
// filter decides and gives it.
GraphWindow::GraphFile KindFor(QString& fileName, int filterIndex)
{
    using GraphFile = GraphWindow::GraphFile;
    auto kind = static_cast<GraphFile>(std::clamp(filterIndex, 0, 3));
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "pdf")
        return GraphFile::Pdf;
    if (suffix == "svg")
        return GraphFile::Svg;
    const bool png = kind == GraphFile::PngWindowSize || kind == GraphFile::PngPrintQuality;
    if (suffix == "png")
        return png ? kind : GraphFile::PngPrintQuality;
    fileName += kind == GraphFile::Pdf ? ".pdf" : kind == GraphFile::Svg ? ".svg" : ".png";
    return kind;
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

bool GraphWindow::WritePdf(const QString& fileName)
{
    QPdfWriter writer(fileName);
    writer.setResolution(kPrintDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), GraphOrientation(),
                                     QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(windowTitle());
    writer.setCreator(QGuiApplication::applicationDisplayName());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const bool painted = PaintOnPage(painter, writer);
    return painter.end() && painted;
}

// The picture of the graph as laid out for an A4 page, at its own size and
// a white margin round it, its texts readable in any viewer (svg_texts.h).
bool GraphWindow::WriteSvg(const QString& fileName)
{
    const int margin = MarginPixels(kPrintDpi);
    const QSize area = A4Pixels(kPrintDpi, GraphOrientation()) - 2 * QSize(margin, margin);
    const QSize sheet = SheetFor(area);
    if (sheet.isEmpty())
        return false;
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
        return false;
    // The area placed so that the sheet centred in it lands at the origin.
    const QPointF corner(-(area.width() - sheet.width()) / 2.0, -(area.height() - sheet.height()) / 2.0);
    PaintLaidOut(painter, QRectF(corner, QSizeF(area)), area);
    if (!painter.end())
        return false;
    QFile file(fileName);
    const QByteArray bytes = WithPortableTexts(drawn.data());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool GraphWindow::SaveGraph(const QString& fileName, GraphFile kind)
{
    bool saved = false;
    switch (kind) {
    case GraphFile::PngWindowSize:
        saved = imgGr->canvas().image.save(fileName, "PNG");
        break;
    case GraphFile::PngPrintQuality:
        saved = PrintQualityImage().save(fileName, "PNG");
        break;
    case GraphFile::Pdf:
        saved = WritePdf(fileName);
        break;
    case GraphFile::Svg:
        saved = WriteSvg(fileName);
        break;
    }
    if (!saved)
        Seam::message(Seam::MessageKind::Warning,
                      QStringLiteral("Не удалось сохранить график в файл") + "\r" +
                          QDir::toNativeSeparators(fileName),
                      this);
    return saved;
}

bool GraphWindow::PrintGraph(QPrinter& printer)
{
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
    const QString proposed = QDir(GraphFolder().start()).filePath(BaseNameFrom(windowTitle()) + ".png");
    const Seam::SaveFileAnswer answer = Seam::askSaveFileName(
        {QStringLiteral("Сохранить график"), proposed, SaveFilters()}, this);
    if (answer.fileName.isEmpty())
        return;
    QString fileName = answer.fileName;
    const GraphFile kind = KindFor(fileName, answer.filterIndex);
    if (SaveGraph(fileName, kind))
        GraphFolder().remember(fileName);
}

void GraphWindow::miPrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(GraphOrientation());
    printer.setDocName(BaseNameFrom(windowTitle()));
    if (Seam::askPrint(printer, this))
        PrintGraph(printer);
}

void GraphWindow::miPreviewClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(GraphOrientation());
    printer.setDocName(BaseNameFrom(windowTitle()));
    Seam::showPrintPreview(printer, [this](QPrinter& pages) { PrintGraph(pages); }, this);
}
