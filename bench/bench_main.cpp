// The one entry of every benchmark: an offscreen application with the
// program's fonts and style, messages kept instead of shown.
#include "shell/fonts.h"
#include "shell/modal_seam.h"
#include "shell/styles.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadFonts();
    QApplication::setFont(Tahoma8());
    SetAppStyle("Light3D");
    Seam::setRecording(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
