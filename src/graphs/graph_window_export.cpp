// Getting a graph out of its window: the clipboard, PNG and PDF files and the
// printer. Files and pages get the graph drawn anew by the same DrawGr at
// their own size, so that it is as sharp as the page allows.
#include "graphs/graph_window.h"

#include "shell/modal_seam.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>

namespace {

// The folder of the last graph saved, for the next proposal.
QString& LastFolder()
{
    static QString folder;
    return folder;
}

QString StartFolder()
{
    if (!LastFolder().isEmpty())
        return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// The window's title as a file name: characters no file system takes are
// replaced.
QString BaseNameFrom(const QString& title)
{
    QString name = title.simplified();
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QChar('_');
    return name.isEmpty() ? QStringLiteral("График") : name;
}

const QStringList& SaveFilters()
{
    // In the order of GraphWindow::GraphFile.
    static const QStringList filters = {
        QStringLiteral("Изображение PNG, размер окна (*.png)"),
        QStringLiteral("Изображение PNG, качество печати A4 300 dpi (*.png)"),
        QStringLiteral("Документ PDF, страница A4 (*.pdf)"),
    };
    return filters;
}

// The extension typed decides between PNG and PDF; without one, the filter
// decides and gives it.
GraphWindow::GraphFile KindFor(QString& fileName, int filterIndex)
{
    using GraphFile = GraphWindow::GraphFile;
    auto kind = static_cast<GraphFile>(std::clamp(filterIndex, 0, 2));
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "pdf")
        return GraphFile::Pdf;
    if (suffix == "png")
        return kind == GraphFile::Pdf ? GraphFile::PngPrintQuality : kind;
    fileName += kind == GraphFile::Pdf ? ".pdf" : ".png";
    return kind;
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
    // From millimetres: the page size in points would lose a pixel.
    const QSizeF millimetres = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    QSize page = (millimetres * kPrintDpi / 25.4).toSize();
    if (GraphOrientation() == QPageLayout::Landscape)
        page.transpose();
    return RenderGraph(page, kPrintDpi);
}

// The graph drawn for the page's printable area at 300 dpi, fitted to it and
// centred across.
bool GraphWindow::PaintOnPage(QPagedPaintDevice& page)
{
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    const QSize area(page.width(), page.height());
    const QSizeF pixels = QSizeF(area) * kPrintDpi / page.logicalDpiX();
    const QImage image = RenderGraph(pixels.toSize(), kPrintDpi);
    const QSize fitted = image.size().scaled(area, Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint((area.width() - fitted.width()) / 2, 0), fitted), image);
    return painter.end();
}

bool GraphWindow::WritePdf(const QString& fileName)
{
    QPdfWriter writer(fileName);
    writer.setResolution(kPrintDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), GraphOrientation(),
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    writer.setTitle(windowTitle());
    writer.setCreator(QGuiApplication::applicationDisplayName());
    return PaintOnPage(writer);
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
    if (PaintOnPage(printer))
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
    const QString proposed = QDir(StartFolder()).filePath(BaseNameFrom(windowTitle()) + ".png");
    const Seam::SaveFileAnswer answer = Seam::askSaveFileName(
        {QStringLiteral("Сохранить график"), proposed, SaveFilters()}, this);
    if (answer.fileName.isEmpty())
        return;
    QString fileName = answer.fileName;
    const GraphFile kind = KindFor(fileName, answer.filterIndex);
    if (SaveGraph(fileName, kind))
        LastFolder() = QFileInfo(fileName).absolutePath();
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
