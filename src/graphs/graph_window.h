// The frame every graph window shares: a maximised window, a scroll box
// filling it and the image imgGr inside. The graph is drawn when the window
// opens and again, at the window's present size, on a double click.
// A graph window supplies DrawGr and starts it with BeginDrawGr.
#pragma once

#include "graphs/graph_image.h"

#include <QDialog>
#include <QString>

class QScrollArea;

class GraphWindow : public QDialog {
    Q_OBJECT

public:
    explicit GraphWindow(QWidget* parent = nullptr);

    // The hint of the scroll box and the image.
    static QString Hint();

    // On opening: in developer mode back to a normal, centred window with a
    // client area of 903 × 640 first; then the picture is drawn.
    void FormActivate();
    // The image's double click, the scroll box's click or double click:
    // the picture drawn again for the present window size.
    void imgGrDblClick();

    void done(int result) override;

    GraphImage* imgGr;
    QScrollArea* scrlbxGr;

protected:
    virtual void DrawGr(bool bShowPoint1) = 0;
    // What opening and a double click draw: DrawGr with the shared point
    // switch, unless a window offers another picture (a test pattern).
    virtual void DrawPicture();
    // When the window closes; nothing unless a graph needs it.
    virtual void FormClose() {}

    // The start of every DrawGr: a white image of the client area less 4
    // pixels each way at (0, 0); canvas font Tahoma 8 pt, black; pen black,
    // solid, width 1.
    void BeginDrawGr();
    // Resizes (and clears) or moves the image; the scroll box follows.
    void SetImageSize(int width, int height);
    void SetImagePosition(int left, int top);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawShown();
    void FitScrollContents();

    QWidget* scrollContents_;
    bool followPending_ = false;
};
