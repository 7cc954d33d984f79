// A calculation window that a wizard shows on a page whose "Далее" waits
// until the window's graph has been seen.
#pragma once

#include "shell/done_flags.h"
#include "shell/page_contents.h"

#include <QDialog>

#include <cstdint>

class GraphPageWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // What the page shows since it was last shown: for the course document.
    const PageContents& contents() const { return contents_; }

signals:
    // The page is done (its flag set): the wizard showing it may go on.
    void graphSeen();

protected:
    // The graph has been closed: the page done for this basis, and said so.
    void markGraphSeen(DoneFlag flag, std::uint64_t basis);

    // Kept by the page each time it shows its results.
    PageContents contents_;
};
