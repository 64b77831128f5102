#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_plan.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace corvalen::SlabPunchingCalc {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

PlanData plan_of(const Inputs& in) {
  const Outcome<Result> r = calculate(in);
  EXPECT_TRUE(r.ok());
  return r.ok() ? r->plan : PlanData{};
}

TEST(PunchingPlan, PlaceholderBeforeAnyCalculation) {
  const PlanGeometry g = plan_geometry(std::nullopt, QSizeF(501, 500), false);
  ASSERT_TRUE(g.placeholder.has_value());
  EXPECT_EQ(g.placeholder->text, u("محاسبه انجام نشده است"));
  EXPECT_EQ(g.placeholder->at, QPointF(200, 250));
  EXPECT_TRUE(g.sections.empty());
}

TEST(PunchingPlan, InteriorColumnFitsThePunchingZoneOrTheSlab) {
  const PlanGeometry g = plan_geometry(plan_of(Inputs{}), QSizeF(500, 500), false);
  EXPECT_FALSE(g.placeholder);
  EXPECT_EQ(g.extent, QSizeF(3000, 3000));
  EXPECT_DOUBLE_EQ(g.scale, 0.15);
  ASSERT_EQ(g.sections.size(), 1u);
  const PlanSection& s = g.sections[0];
  ASSERT_EQ(s.sides.size(), 4u);
  EXPECT_EQ(s.sides[0], QLineF(193.75, 193.75, 306.25, 193.75));  // top, y upward
  EXPECT_DOUBLE_EQ(s.sides[0].length(), 112.5);
  EXPECT_EQ(s.label.text, u("Critical Section 1"));
  EXPECT_EQ(s.label.at, QPointF(193.75, 186.25));
  EXPECT_EQ(g.column, QRectF(QPointF(212.5, 212.5), QPointF(287.5, 287.5)));
  EXPECT_EQ(g.column_label, u("Column"));
  EXPECT_LT(g.slab.left(), 0.0);  // the slab outline lies outside the widget
  EXPECT_EQ(g.slab_label.at, g.slab.topLeft() + QPointF(5, 20));
  EXPECT_FALSE(g.drop_panel);

  const PlanGeometry fit = plan_geometry(plan_of(Inputs{}), QSizeF(500, 500), true);
  EXPECT_EQ(fit.extent, QSizeF(11500, 11500));
  EXPECT_GE(fit.slab.left(), 0.0);
  EXPECT_LE(fit.slab.right(), 500.0);
}

TEST(PunchingPlan, SidesBeyondTheSlabEdgeAreNotDrawn) {
  Inputs in;
  in.slab_l = 0;
  const PlanGeometry g = plan_geometry(plan_of(in), QSizeF(500, 500), false);
  const double slab_left = 250 - 250 * 0.15;
  EXPECT_DOUBLE_EQ(g.slab.left(), slab_left);
  const PlanSection& s = g.sections[0];
  ASSERT_EQ(s.sides.size(), 3u);  // top, bottom, right
  EXPECT_DOUBLE_EQ(s.sides[0].x1(), slab_left);
  EXPECT_DOUBLE_EQ(s.sides[1].x1(), slab_left);
  EXPECT_DOUBLE_EQ(s.sides[2].x1(), 306.25);
  EXPECT_EQ(s.label.at, QPointF(193.75, 186.25));  // the unclipped corner
}

TEST(PunchingPlan, OffCentreDropPanelCarriesItsSection) {
  Inputs in;
  in.has_cap = true;
  in.cap_l = 0.5;
  in.cap_r = 1.0;
  const PlanGeometry g = plan_geometry(plan_of(in), QSizeF(600, 600), false);
  ASSERT_EQ(g.sections.size(), 2u);
  // Section 2 is 2250 × 1750 mm: extent 1.5 × 2250 + 500 = 3875 wide, 3125 high.
  EXPECT_EQ(g.extent, QSizeF(3875, 3125));
  const double s = 540 / 3875.0;
  EXPECT_DOUBLE_EQ(g.scale, s);
  ASSERT_TRUE(g.drop_panel.has_value());
  EXPECT_NEAR(g.drop_panel->left(), 300 - 750 * s, 1e-9);
  EXPECT_NEAR(g.drop_panel->right(), 300 + 1250 * s, 1e-9);
  EXPECT_EQ(g.drop_panel_label->at, g.drop_panel->bottomLeft() + QPointF(0, 15));
  const PlanSection& s2 = g.sections[1];
  EXPECT_EQ(s2.label.text, u("Critical Section 2"));
  ASSERT_EQ(s2.sides.size(), 4u);
  // d/2 = 125 mm outside each panel face, centred on the panel, not on the column.
  EXPECT_NEAR(s2.sides[2].x1(), 300 - 875 * s, 1e-9);
  EXPECT_NEAR(s2.sides[3].x1(), 300 + 1375 * s, 1e-9);
}

}  // namespace
}  // namespace corvalen::SlabPunchingCalc
