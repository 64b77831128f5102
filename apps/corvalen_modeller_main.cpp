#include <QApplication>

#include "base/scroll_area_accessible_gui.h"
#include "modeller/scene_view_gui.h"
#include "modeller/slab_visualizer_gui.h"

// The two-way slab frame modeller, a program of its own: no arguments, nothing read at start.
int main(int argc, char** argv) {
  corvalen::modeller::prepare_3d_surface_format();
  QApplication app(argc, argv);
  corvalen::install_scroll_area_accessibility();
  corvalen::modeller::SlabVisualizer window;
  window.showMaximized();
  return app.exec();
}
