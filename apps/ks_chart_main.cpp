#include <QApplication>
#include <iostream>

#include "Pre-StressConcrete/01-Creep/Creep-Col/ks_chart_program_gui.h"

// The creep calculator's size-and-time factor chart, run by itself.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!corvalen::CreepCol::run_ks_chart(std::cout)) return 1;
  return app.exec();
}
