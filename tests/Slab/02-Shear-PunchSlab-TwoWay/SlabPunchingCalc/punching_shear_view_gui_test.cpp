/*
 * Renders the punching shear view off screen and probes single pixels to tell what it drew. Plans
 * come from the real calculation and pass through set_data, after which image() is read in either
 * zoom state. The probe points depend on the view being 500 × 500 with the column at its centre,
 * so a new size needs new coordinates.
 */
#include <gtest/gtest.h>

#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/punching_shear_view_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

namespace corvalen::SlabPunchingCalc {
namespace {

// A refused calculation is recorded as a failure and yields an empty plan, so the result is never
// read without a value.
PlanData plan_of(const Inputs& in) {
  const Outcome<Result> r = calculate(in);
  EXPECT_TRUE(r.ok());
  return r.ok() ? r->plan : PlanData{};
}

// QRect's right() and bottom() are the last pixels inside, hence <=: a box 220 wide and 30 high
// visits 6600 pixels. The box must lie within the image.
int dark_pixels(const QImage& image, const QRect& box) {
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += image.pixelColor(x, y).lightness() < 128;
  return n;
}

TEST(PunchingShearView, PlaceholderThenThePlanOfEachCalculation) {
  PunchingShearView view;
  EXPECT_EQ(view.minimumSize(), QSize(500, 500));
  view.resize(500, 500);
  EXPECT_FALSE(view.data());
  const QImage empty = view.image();
  EXPECT_EQ(empty.pixelColor(250, 220), QColor(Qt::white));     // no column yet
  EXPECT_GT(dark_pixels(empty, QRect(190, 230, 220, 30)), 0);  // the placeholder text

  view.set_data(plan_of(Inputs{}));
  ASSERT_TRUE(view.data());
  const QImage plan = view.image();
  // At 0.15 pixels per mm the 500 mm column is 75 pixels wide and reaches 37.5 from the centre.
  // This probe, 30 above it, is inside the column but clear of the name in the middle.
  EXPECT_EQ(plan.pixelColor(250, 220), QColor(100, 100, 100));  // the column, around the centre
  EXPECT_EQ(plan.pixelColor(2, 2), QColor(Qt::white));
}

TEST(PunchingShearView, ZoomFlipsBetweenThePunchingZoneAndTheSlab) {
  PunchingShearView view;
  view.resize(500, 500);
  view.set_data(plan_of(Inputs{}));
  EXPECT_FALSE(view.fit_to_slab());
  const QImage near = view.image();
  view.toggle_zoom();
  EXPECT_TRUE(view.fit_to_slab());
  const QImage whole = view.image();
  // Fitting the slab draws the column smaller.
  EXPECT_EQ(near.pixelColor(250 + 30, 250), QColor(100, 100, 100));
  // Fitted to the slab, the half column shrinks to about 10 pixels, so the same point 30 from the
  // centre falls outside it.
  EXPECT_NE(whole.pixelColor(250 + 30, 250), QColor(100, 100, 100));
  view.toggle_zoom();
  EXPECT_EQ(view.image(), near);
}

TEST(PunchingShearView, Render) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  Inputs edge;
  edge.slab_l = 0;
  Inputs panel;
  panel.has_cap = true;
  panel.cap_l = 0.5;
  panel.cap_r = 1.0;
  const std::pair<const char*, Inputs> cases[] = {{"interior", Inputs{}}, {"edge", edge}, {"drop_panel", panel}};
  PunchingShearView view;
  view.resize(600, 600);
  view.image().save(folder + "/punching_placeholder.png");
  for (const auto& [name, in] : cases) {
    view.set_data(plan_of(in));
    // One view serves all cases and each pass ends with a toggle to the slab, so the zoom is put
    // back if it is still on.
    if (view.fit_to_slab()) view.toggle_zoom();
    view.image().save(folder + "/punching_" + name + ".png");
    view.toggle_zoom();
    view.image().save(folder + "/punching_" + name + "_slab.png");
  }
}

}  // namespace
}  // namespace corvalen::SlabPunchingCalc
