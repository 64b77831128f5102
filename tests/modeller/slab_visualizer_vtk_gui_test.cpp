/*
 * Drives a real SlabVisualizer window through its own buttons and judges the OpenGL picture by
 * counting coloured pixels, as evidence that the boxes reached the screen. The window must be
 * exposed before a frame is grabbed. One view widget is followed from the main window into a
 * full-screen holder and back, with the picture checked at each stop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QTest>

#include "modeller/slab_visualizer_gui.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"

using namespace corvalen::modeller;

namespace {

// Share of the 3D view's pixels near a colour (as lit boxes shade, a loose match).
double share_near(const QImage& image, const QColor& colour, int tolerance) {
  long near = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - colour.red()) <= tolerance && std::abs(p.green() - colour.green()) <= tolerance &&
          std::abs(p.blue() - colour.blue()) <= tolerance)
        ++near;
    }
  // Both loops step by two, so the divisor halves both sides: a 1000 x 600 image gives 500 x 300 =
  // 150000 samples.
  return double(near) / ((image.width() / 2) * (image.height() / 2));
}

// Counts a sample when blue exceeds 120 and leads red and green by more than 60. The view's
// background (82, 87, 110) already fails the first limit, so an empty view gives false.
bool blue_dominant(const QImage& image) {
  long count = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      const QColor p = image.pixelColor(x, y);
      if (p.blue() > 120 && p.blue() > p.red() + 60 && p.blue() > p.green() + 60) ++count;
    }
  return count > 200;
}

void press(SlabVisualizer& w, const char* name) {
  QTest::mouseClick(w.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

}  // namespace

TEST(SlabVisualizerVtk, DrawsTheModelInTheRealView) {
  corvalen::testing::RecordingDialogs dialogs;
  SlabVisualizer w;
  EXPECT_EQ(w.windowTitle(), "Slab Visualizer with VTK");
  w.findChild<QCheckBox*>("auto_columns")->setChecked(true);
  w.findChild<QCheckBox*>("auto_beams")->setChecked(true);
  w.model().records().add_capital({0, {}, 5, 4, 1, 1, 1, 1, 0.3});
  w.resize(1366, 768);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  press(w, "show_punch_areas");
  press(w, "show_wd_wl");
  QApplication::processEvents();

  auto* gl = qobject_cast<QOpenGLWidget*>(w.scene_view()->widget());
  ASSERT_TRUE(gl);
  const QImage frame = gl->grabFramebuffer();
  ASSERT_FALSE(frame.isNull());
  // The fractions times 255 are 81.6, 86.7 and 109.65, rounded to whole colour steps.
  const QColor background(82, 87, 110);  // 0.32, 0.34, 0.43
  EXPECT_LT(share_near(frame, background, 6), 0.95) << "the boxes cover part of the view";
  EXPECT_TRUE(blue_dominant(frame)) << "the beams are drawn";

  if (const QString folder = corvalen::testing::render_folder(); !folder.isEmpty()) {
    frame.save(folder + "/modeller_3d_view.png");
    QApplication::processEvents();
    w.grab().save(folder + "/modeller_window.png");
  }

  // The view draws again after a trip through a full-screen holder.
  press(w, "toggle_fullscreen_3d");
  ASSERT_TRUE(w.is_3d_fullscreen);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(gl->window()));
  QApplication::processEvents();
  EXPECT_TRUE(blue_dominant(gl->grabFramebuffer()));
  // The same view widget is now inside the holder, so gl->window() is the holder and its button
  // leads back.
  QTest::mouseClick(gl->window()->findChild<QPushButton*>(), Qt::LeftButton);
  EXPECT_FALSE(w.is_3d_fullscreen);
  EXPECT_EQ(gl->window(), &w);
  QApplication::processEvents();
  press(w, "update_visualization");
  QApplication::processEvents();
  EXPECT_TRUE(blue_dominant(gl->grabFramebuffer()));
  EXPECT_TRUE(dialogs.messages.empty());
}
