/*
 * Starts the program: the QApplication comes first because fonts and widgets depend on it, then
 * the preparation, the menu and the event loop.
 */
#include "launcher/launcher_app_gui.h"

#include <QApplication>

#include "frame/app_fonts_gui.h"
#include "launcher/main_menu_gui.h"
#include "base/scroll_area_accessible_gui.h"

namespace corvalen {

void prepare_launcher_application(QApplication&) {
  load_app_fonts();
  install_scroll_area_accessibility();
}

int run_launcher(int& argc, char** argv) {
  QApplication app(argc, argv);
  prepare_launcher_application(app);
  MainMenu menu;
  return app.exec();
}

}  // namespace corvalen
