#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_plan.h"

#include <gtest/gtest.h>

#include "support/label_checks.h"
#include "support/qt_printers.h"

namespace corvalen::SlabPunchingCalc {
namespace {

using corvalen::testing::labels_clear;
using corvalen::testing::test_measure;

QString u(const char* s) { return QString::fromUtf8(s); }

PlanGeometry plan_at(const std::optional<PlanData>& data, QSizeF view, bool fit_to_slab) {
  return plan_geometry(data, view, fit_to_slab, test_measure());
}

std::vector<plot::PlacedLabel> all_labels(const PlanGeometry& g) {
  std::vector<plot::PlacedLabel> labels;
  for (const PlanSection& s : g.sections) labels.push_back(s.label);
  if (g.slab_label) labels.push_back(*g.slab_label);
  if (g.drop_panel_label) labels.push_back(*g.drop_panel_label);
  if (!g.column_label_inside) labels.push_back(g.column_label);
  return labels;
}

// Whether a label crosses any line of the plan: a slab edge, a drop panel edge, a section side.
bool crosses_a_line(const PlanGeometry& g, const QRectF& box) {
  std::vector<QLineF> lines;
  for (const QRectF* r : {&g.slab, g.drop_panel ? &*g.drop_panel : nullptr}) {
    if (!r) continue;
    lines.insert(lines.end(), {QLineF(r->topLeft(), r->topRight()), QLineF(r->topRight(), r->bottomRight()),
                               QLineF(r->bottomRight(), r->bottomLeft()), QLineF(r->bottomLeft(), r->topLeft())});
  }
  for (const PlanSection& s : g.sections) lines.insert(lines.end(), s.sides.begin(), s.sides.end());
  for (const QLineF& l : lines)
    if (plot::line_meets_box(l, box)) return true;
  return false;
}

PlanData plan_of(const Inputs& in) {
  const Outcome<Result> r = calculate(in);
  EXPECT_TRUE(r.ok());
  return r.ok() ? r->plan : PlanData{};
}

TEST(PunchingPlan, PlaceholderBeforeAnyCalculation) {
  const PlanGeometry g = plan_at(std::nullopt, QSizeF(501, 500), false);
  ASSERT_TRUE(g.placeholder.has_value());
  EXPECT_EQ(g.placeholder->text, u("محاسبه انجام نشده است"));
  EXPECT_EQ(g.placeholder->box, plot::baseline_box(QPointF(200, 250), QSizeF(7 * 21, 15)));
  EXPECT_TRUE(g.sections.empty());
}

TEST(PunchingPlan, InteriorColumnFitsThePunchingZoneOrTheSlab) {
  const PlanGeometry g = plan_at(plan_of(Inputs{}), QSizeF(500, 500), false);
  EXPECT_FALSE(g.placeholder);
  EXPECT_EQ(g.extent, QSizeF(3000, 3000));
  EXPECT_DOUBLE_EQ(g.scale, 0.15);
  ASSERT_EQ(g.sections.size(), 1u);
  const PlanSection& s = g.sections[0];
  ASSERT_EQ(s.sides.size(), 4u);
  EXPECT_EQ(s.sides[0], QLineF(193.75, 193.75, 306.25, 193.75));  // top, y upward
  EXPECT_DOUBLE_EQ(s.sides[0].length(), 112.5);
  EXPECT_EQ(s.label.text, u("Critical Section 1"));
  // 50 mm over the section's top-left corner, clear of its top side.
  EXPECT_EQ(s.label.box, plot::baseline_box(QPointF(193.75, 186.25), QSizeF(7 * 18, 15)));
  EXPECT_EQ(g.column, QRectF(QPointF(212.5, 212.5), QPointF(287.5, 287.5)));
  EXPECT_EQ(g.column_label.text, u("Column"));
  EXPECT_TRUE(g.column_label_inside);
  EXPECT_EQ(g.column_label.box.center(), g.column.center());
  EXPECT_LT(g.slab.left(), 0.0);  // the slab outline lies outside the widget
  EXPECT_FALSE(g.slab_label);     // and no slab edge shows to label
  EXPECT_FALSE(g.drop_panel);

  const PlanGeometry fit = plan_at(plan_of(Inputs{}), QSizeF(500, 500), true);
  EXPECT_EQ(fit.extent, QSizeF(11500, 11500));
  EXPECT_GE(fit.slab.left(), 0.0);
  EXPECT_LE(fit.slab.right(), 500.0);
  ASSERT_TRUE(fit.slab_label);
  EXPECT_EQ(fit.slab_label->box, plot::baseline_box(fit.slab.topLeft() + QPointF(5, 20), QSizeF(63, 15)));
}

TEST(PunchingPlan, SidesBeyondTheSlabEdgeAreNotDrawn) {
  Inputs in;
  in.slab_l = 0;
  const PlanGeometry g = plan_at(plan_of(in), QSizeF(500, 500), false);
  const double slab_left = 250 - 250 * 0.15;
  EXPECT_DOUBLE_EQ(g.slab.left(), slab_left);
  const PlanSection& s = g.sections[0];
  ASSERT_EQ(s.sides.size(), 3u);  // top, bottom, right
  EXPECT_DOUBLE_EQ(s.sides[0].x1(), slab_left);
  EXPECT_DOUBLE_EQ(s.sides[1].x1(), slab_left);
  EXPECT_DOUBLE_EQ(s.sides[2].x1(), 306.25);
  // At the unclipped corner the label would cross the slab edge: it stands over the top side's
  // first point within the slab.
  EXPECT_EQ(s.label.box, plot::baseline_box(QPointF(slab_left + 4, 186.25), QSizeF(7 * 18, 15)));
  EXPECT_FALSE(crosses_a_line(g, s.label.box));
}

TEST(PunchingPlan, OffCentreDropPanelCarriesItsSection) {
  Inputs in;
  in.has_cap = true;
  in.cap_l = 0.5;
  in.cap_r = 1.0;
  const PlanGeometry g = plan_at(plan_of(in), QSizeF(600, 600), false);
  ASSERT_EQ(g.sections.size(), 2u);
  // Section 2 is 2250 × 1750 mm: extent 1.5 × 2250 + 500 = 3875 wide, 3125 high.
  EXPECT_EQ(g.extent, QSizeF(3875, 3125));
  const double s = 540 / 3875.0;
  EXPECT_DOUBLE_EQ(g.scale, s);
  ASSERT_TRUE(g.drop_panel.has_value());
  EXPECT_NEAR(g.drop_panel->left(), 300 - 750 * s, 1e-9);
  EXPECT_NEAR(g.drop_panel->right(), 300 + 1250 * s, 1e-9);
  EXPECT_GE(g.drop_panel_label->box.top(), g.drop_panel->bottom());
  EXPECT_EQ(g.drop_panel_label->box.left(), g.drop_panel->left());
  const PlanSection& s2 = g.sections[1];
  EXPECT_EQ(s2.label.text, u("Critical Section 2"));
  ASSERT_EQ(s2.sides.size(), 4u);
  // d/2 = 125 mm outside each panel face, centred on the panel, not on the column.
  EXPECT_NEAR(s2.sides[2].x1(), 300 - 875 * s, 1e-9);
  EXPECT_NEAR(s2.sides[3].x1(), 300 + 1375 * s, 1e-9);
}

// Whatever the column's place and the zoom, no label leaves the view or crosses a line of the plan.
TEST(PunchingPlan, LabelsStayInsideAndOffTheLines) {
  Inputs edge;
  edge.slab_l = 0;
  Inputs corner;
  corner.slab_l = 0;
  corner.slab_t = 0;
  Inputs panel;
  panel.has_cap = true;
  Inputs narrow;  // a column too small for its name
  narrow.cx = 0.1;
  narrow.cy = 0.1;
  const std::pair<const char*, Inputs> cases[] = {
      {"interior", Inputs{}}, {"edge", edge}, {"corner", corner}, {"drop panel", panel}, {"narrow column", narrow}};
  for (const auto& [name, in] : cases) {
    for (bool fit : {false, true}) {
      for (QSizeF view : {QSizeF(500, 500), QSizeF(700, 600), QSizeF(1600, 1000)}) {
        const PlanGeometry g = plan_at(plan_of(in), view, fit);
        EXPECT_TRUE(labels_clear(all_labels(g), view, {g.column})) << name;
        for (const plot::PlacedLabel& label : all_labels(g))
          EXPECT_FALSE(crosses_a_line(g, label.box)) << name << " " << label.text.toStdString();
      }
    }
  }
  const PlanGeometry small = plan_at(plan_of(narrow), QSizeF(500, 500), false);
  EXPECT_FALSE(small.column_label_inside);
  EXPECT_GT(small.column_label.box.top(), small.column.bottom());
}

}  // namespace
}  // namespace corvalen::SlabPunchingCalc
