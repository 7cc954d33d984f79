/*
 * Marks the page done before emitting graphSeen, so a directly connected wizard already finds the
 * flag updated.
 */
#include "shell/graph_page_window.h"

void GraphPageWindow::markGraphSeen(DoneFlag flag, std::uint64_t basis)
{
    MarkDone(state(), flag, basis);
    emit graphSeen();
}
