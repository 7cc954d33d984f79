// A graph window whose image keeps the proportion of an A-series page in
// landscape (1.414 : 1), centred in the window.
#pragma once

#include "graphs/graph_window.h"

class A4GraphWindow : public GraphWindow {
    Q_OBJECT
public:
    using GraphWindow::GraphWindow;

protected:
    // BeginDrawGr, then the image reduced to the page proportion and centred.
    void BeginA4Drawing();
};
