// The frame every graph window shares: a maximised window, a scroll box
// filling it and the image imgGr inside. The graph is drawn when the window
// opens and again, at the window's present size, on a double click.
// A graph window supplies DrawGr and starts it with BeginDrawGr; DrawGr lays
// the graph out in ClientSize() (never width() and height()), so that the
// same DrawGr also draws the graph for a file or a printed page, on an image
// or, as lines and text, through a painter.
// The context menu (and Ctrl+C, Ctrl+S, Ctrl+P) copies, saves, previews and
// prints it.
#pragma once

#include "graphs/graph_image.h"

#include <QDialog>
#include <QPageLayout>
#include <QString>

class QAction;
class QMenu;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QScrollArea;

class GraphWindow : public QDialog {
    Q_OBJECT

public:
    explicit GraphWindow(QWidget* parent = nullptr);

    // The hint of the scroll box and the image.
    static QString Hint();

    // On opening: in developer mode back to a normal window of its normal
    // size, centred, first; then the picture is drawn.
    void FormActivate();
    // The image's double click, the scroll box's click or double click:
    // the picture drawn again for the present window size.
    void imgGrDblClick();

    void done(int result) override;
    // Every opening is maximised, also after the user restored the window
    // the time before; developer mode opens it normal (FormActivate).
    void setVisible(bool visible) override;

    // --- getting the graph out ---
    enum class GraphFile { PngWindowSize, PngPrintQuality, Pdf, Svg };
    static constexpr int kPrintDpi = 300;
    // The margin of a page round the area the graph is laid out in.
    static constexpr double kPageMarginMm = 10;
    // The white round an SVG picture of the graph.
    static constexpr double kSvgMarginMm = 3;

    // The graph drawn anew off screen on an image of this size and
    // resolution; the picture in the window stays as it is.
    QImage RenderGraph(QSize pixels, int dotsPerInch);
    // The graph laid out anew for the target rectangle (in the painter's
    // coordinates, taken as its device's pixels) and drawn through the
    // painter centred in it: lines as paths, texts as text. The layout is
    // measured at 300 dpi, so that the graph looks as on a printed A4 page
    // whatever the device. The picture in the window stays as it is.
    // False when the painter is not active or the target is empty.
    bool PaintGraph(QPainter& painter, const QRectF& target);
    // The graph centred on the painter's page (a PDF writer's, a printer's)
    // within the page's margins, as lines and text.
    bool PaintOnPage(QPainter& painter, const QPagedPaintDevice& page);
    // Landscape unless the picture shown is taller than wide.
    QPageLayout::Orientation GraphOrientation() const;
    // A whole A4 page at 300 dpi in the graph's orientation, the graph drawn
    // for it within the page margins and centred.
    QImage PrintQualityImage();
    // Writes the graph; a failure is told to the user and gives false.
    bool SaveGraph(const QString& fileName, GraphFile kind);
    // The graph centred on the printer's page; false when it cannot print.
    bool PrintGraph(QPrinter& printer);

    // "Копировать": the picture shown, to the clipboard.
    void miCopyClick();
    // "Сохранить как…": a file name from the seam, PNG, PDF or SVG by the
    // filter.
    void miSaveAsClick();
    // "Печать…": the print dialog through the seam, then the page.
    void miPrintClick();
    // "Предварительный просмотр…": the page as it would print, through the
    // seam; it can be printed from there.
    void miPreviewClick();

    GraphImage* imgGr;
    QScrollArea* scrlbxGr;
    QMenu* pmGraph;
    QAction* miCopy;
    QAction* miSaveAs;
    QAction* miPrint;
    QAction* miPreview;

protected:
    virtual void DrawGr(bool bShowPoint1) = 0;
    // What opening and a double click draw: DrawGr with the shared point
    // switch, unless a window offers another picture (a test pattern).
    virtual void DrawPicture();
    // When the window closes; nothing unless a graph needs it.
    virtual void FormClose() {}
    // The client area of the window when not maximised: 903 × 640, unless a
    // graph's sheet wants another. Restored from maximised, no more than
    // most of the screen.
    virtual QSize NormalSize() const { return {903, 640}; }

    // The client area a graph is laid out in: the window's own, or while the
    // graph is drawn for a file or a page, that page's image plus 4 pixels.
    QSize ClientSize() const;

    // The start of every DrawGr: a white image of the client area less 4
    // pixels each way at (0, 0); canvas font Tahoma 8 pt, black; pen black,
    // solid, width 1.
    void BeginDrawGr();
    // Resizes (and clears) or moves the image; the scroll box follows.
    void SetImageSize(int width, int height);
    void SetImagePosition(int left, int top);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Restored from maximised to the whole screen: the normal size, centred.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void DrawShown();
    // Normal state at that size, centred on the screen.
    void PlaceNormal(QSize size);
    void FitScrollContents();
    void CreateGraphMenu();
    QString NamePrinted(QPrinter& printer) const;
    // The file's bytes, made in memory; empty when nothing could be drawn.
    QByteArray PdfBytes(const QPageLayout& layout);
    QByteArray SvgBytes();
    // The size of the sheet the graph lays itself out on in an area of
    // this many pixels at 300 dpi; nothing is drawn.
    QSize SheetFor(QSize area);
    // Draws through the painter in an area of `layout` pixels filling the
    // target; the size of the sheet drawn.
    QSize PaintLaidOut(QPainter& painter, const QRectF& target, QSize layout);

    QWidget* scrollContents_;
    bool followPending_ = false;
    bool followsScreen_ = false;
    QSize renderSize_; // the page's image while drawing off screen
};
