#include <QApplication>
#include <benchmark/benchmark.h>

#include "modeller/scene_view_gui.h"

// Window benchmarks need a QApplication: offscreen unless a platform is named; the 3D view's
// benchmarks draw only on a display (xvfb-run with QT_QPA_PLATFORM=xcb).
int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  corvalen::modeller::prepare_3d_surface_format();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
