#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "catalog/data_folder_layout.h"

// Lays out the data folder beside the executables: every calculator's folder from the catalog,
// each with the Guide-Pic folder its guide pictures go into.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: corvalen-datafolder OUTPUT_FOLDER\n");
    return 2;
  }
  const QString output = QDir::cleanPath(QString::fromLocal8Bit(argv[1]));
  const auto folders = corvalen::lay_out_data_folder(output);
  if (!folders) {
    std::fprintf(stderr, "%s\n", qPrintable(folders.message()));
    return 1;
  }
  return 0;
}
