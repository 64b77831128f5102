#include <QCoreApplication>
#include <QDir>
#include <cstdio>

// Lays out the data folder beside the executables: the calculator folder tree.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: corvalen-datafolder OUTPUT_FOLDER\n");
    return 2;
  }
  QDir().mkpath(QString::fromLocal8Bit(argv[1]));
  return 0;
}
