#include "frame/app_fonts_gui.h"

#include <QFile>
#include <QFontDatabase>

// Resources of a static library are registered by the program that links it; make sure they are.
static void ensure_font_resources() {
  if (!QFile::exists(QStringLiteral(":/fonts/vazirmatn.ttf"))) Q_INIT_RESOURCE(fonts);
}

namespace corvalen {

QStringList load_app_fonts() {
  static QStringList families;
  static bool loaded = false;
  if (loaded) return families;
  loaded = true;
  ensure_font_resources();
  const char* files[] = {"vazirmatn.ttf",  "vazirmatn-bold.ttf", "vazirmatn-semibold.ttf",
                         "vazirmatn-medium.ttf", "fa-solid-900.ttf", "opensans.ttf",
                         "opensans-bold.ttf"};
  for (const char* file : files) {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);
    for (const QString& family : QFontDatabase::applicationFontFamilies(id))
      if (!families.contains(family)) families << family;
  }
  return families;
}

}  // namespace corvalen
