/*
 * Fits the largest page-shaped image into the client area less 4 pixels each way: 1000 by 600
 * gives 848 by 600, and 800 by 600 gives 800 by 566.
 */
#include "graphs/a4_graph_window.h"

#include "graphs/pixel_round.h"

void A4GraphWindow::BeginA4Drawing()
{
    SetImageSize(3, 2);
    BeginDrawGr();
    const int CW = ClientSize().width();
    const int CH = ClientSize().height();
    int w = CW - 4;
    int h = CH - 4;
    if (RoundPixel(h * 1.414) < w)
        w = RoundPixel(h * 1.414);
    else
        h = RoundPixel(w / 1.414);
    SetImageSize(w, h);
    if (h < CH - 4)
        SetImagePosition(0, RoundPixel((CH - h - 4) / 2.0));
    if (w < CW - 4)
        SetImagePosition(RoundPixel((CW - w - 4) / 2.0), 0);
}
