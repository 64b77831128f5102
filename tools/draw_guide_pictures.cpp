/*
 * Command-line tool that paints each listed picture and saves it as a PNG below the folder given
 * as its argument. A picture that fails is reported and the rest are still tried; the exit code is
 * 0 when all were written, 1 when some failed and 2 without an argument.
 */
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "guide_pictures/guide_pictures.h"
#include "plot/painting.h"

// Paints the guide pictures the calculators look up in <data folder>/<folder path>/Guide-Pic.
// A new picture is one more entry in all_pictures() (tools/guide_pictures/guide_pictures.cpp).

namespace {

bool draw(const QString& data_folder, const corvalen::guide_pictures::GuidePicture& picture) {
  const QImage image = corvalen::plot::paint_picture(picture.size, picture.paint);
  const QString folder = QDir(data_folder).filePath(QString::fromUtf8(picture.folder_path) + "/Guide-Pic");
  // mkpath also succeeds when the folder already exists, so the tool can be run again over its own
  // output.
  if (!QDir().mkpath(folder)) return false;
  return image.save(QDir(folder).filePath(QString::fromUtf8(picture.file_name)), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which picks its platform plugin on construction. A
  // value already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: corvalen-guide-pictures DATA_FOLDER\n");
    return 2;
  }
  const QString data_folder = QString::fromLocal8Bit(argv[1]);
  int failures = 0;
  for (const auto& picture : corvalen::guide_pictures::all_pictures()) {
    if (!draw(data_folder, picture)) {
      std::fprintf(stderr, "could not write %s/Guide-Pic/%s\n", picture.folder_path, picture.file_name);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
