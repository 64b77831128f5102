#include <QApplication>
#include <gtest/gtest.h>

#include "modeller/scene_view_gui.h"

// The 3D view's tests draw with OpenGL on a real (virtual) X display.
int main(int argc, char** argv) {
  corvalen::modeller::prepare_3d_surface_format();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
