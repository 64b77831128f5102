#include <QApplication>
#include <gtest/gtest.h>

#include "frame/screen_fit_gui.h"

// Widget tests run on the offscreen platform with one QApplication for the whole run. Windows fit
// themselves to their screen; the offscreen platform's is 800 x 600, so the tests stand in a
// 1920 x 1080 desktop (tests of smaller screens stand in their own).
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  corvalen::set_screen_stand_in(QRect(0, 0, 1920, 1080));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
