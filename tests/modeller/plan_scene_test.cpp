/*
 * Checks the flat list of drawing items that build_plan_scene makes from a model state, without
 * opening a window. The tests build a state, set its label and overlay switches, build the scene
 * and then pick out items by kind. Geometry is in scene units, 50 to the metre, with y growing
 * downwards. Order in the list matters as well as content, because later items are drawn over
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "modeller/model_fixture.h"
#include "modeller/plan_scene.h"
#include "support/qt_printers.h"

using namespace corvalen::modeller;
using namespace corvalen::modeller::testing;

namespace {

// The pointers lead into scene.items, so the scene must outlive them. Tests that read the items
// keep the scene in a variable; a temporary scene serves only to check that a kind is empty.
std::vector<const PlanItem*> of_kind(const PlanScene& scene, PlanItemKind kind) {
  std::vector<const PlanItem*> items;
  for (const PlanItem& item : scene.items)
    if (item.kind == kind) items.push_back(&item);
  return items;
}

QStringList texts(const std::vector<const PlanItem*>& items) {
  QStringList t;
  for (const PlanItem* item : items) t << item->text;
  return t;
}

// A kind that is absent gets the index one past the end, so it compares as later than every item
// present.
std::size_t first_index(const PlanScene& scene, PlanItemKind kind) {
  for (std::size_t k = 0; k < scene.items.size(); ++k)
    if (scene.items[k].kind == kind) return k;
  return scene.items.size();
}

}  // namespace

TEST(PlanScene, DefaultModelInventory) {
  const PlanScene scene = build_plan_scene(built_state(GeometryInputs{}));

  // The four X lines come first and the three Y lines after them, hence lines[4 + j] below.
  // Bubbles, names and span lengths follow the same order.
  const auto lines = of_kind(scene, PlanItemKind::grid_line);
  ASSERT_EQ(lines.size(), 7u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i]->line, QLineF(250.0 * i, 0, 250.0 * i, 400));
    EXPECT_EQ(lines[i]->pen.style, Qt::DashDotLine);
    EXPECT_EQ(lines[i]->pen.color, QColor(Qt::black));
  }
  for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(lines[4 + j]->line, QLineF(0, 200.0 * j, 750, 200.0 * j));

  const auto bubbles = of_kind(scene, PlanItemKind::grid_bubble);
  ASSERT_EQ(bubbles.size(), 7u);
  // The bubble is 30 across and centred on its line: 235 + 15 = 250. It starts 5 units past the
  // grid's edge at 400.
  EXPECT_EQ(bubbles[1]->rect, QRectF(235, 405, 30, 30)) << "B below the last Y line";
  EXPECT_EQ(bubbles[1]->fill, QColor(Qt::white));
  EXPECT_EQ(bubbles[6]->rect, QRectF(-35, 385, 30, 30)) << "3 left of the first X line";
  const auto names = of_kind(scene, PlanItemKind::grid_label);
  EXPECT_EQ(texts(names), (QStringList{"A", "B", "C", "D", "1", "2", "3"}));
  EXPECT_EQ(names[3]->at, QPointF(742, 410));
  EXPECT_EQ(names[4]->at, QPointF(-30, -10));

  const auto spans = of_kind(scene, PlanItemKind::span_length);
  EXPECT_EQ(texts(spans), (QStringList{"5.00 m", "5.00 m", "5.00 m", "4.00 m", "4.00 m"}));
  // The second X span runs from 250 to 500, so its text is placed 20 left of the middle, 375 - 20
  // = 355.
  EXPECT_EQ(spans[1]->at, QPointF(355, 405));
  EXPECT_EQ(spans[4]->at, QPointF(-40, 290));

  const auto slabs = of_kind(scene, PlanItemKind::slab);
  ASSERT_EQ(slabs.size(), 6u);
  // Slabs are numbered down the Y spans first, so the second one lies below the first, not beside
  // it. A bay of 5 by 4 m becomes 250 by 200.
  EXPECT_EQ(slabs[1]->rect, QRectF(0, 200, 250, 200));
  EXPECT_EQ(slabs[1]->fill, QColor(200, 200, 200));
  EXPECT_EQ(slabs[1]->record, 1);
  const auto slab_labels = of_kind(scene, PlanItemKind::slab_label);
  EXPECT_EQ(texts(slab_labels), (QStringList{"S1", "S2", "S3", "S4", "S5", "S6"}));
  EXPECT_EQ(slab_labels[0]->at, QPointF(115, 90));

  // The grid's 750 by 400 with a margin of 50 on each side, which leaves room for bubbles and span
  // texts.
  EXPECT_EQ(scene.fit_rect, QRectF(-50, -50, 850, 500));
}

TEST(PlanScene, GridLabelsAndRecordLabelsFollowTheirSwitches) {
  ModelState state = default_with_columns();
  state.view.labels.grid = false;
  state.view.labels.columns = false;
  const PlanScene scene = build_plan_scene(state);
  EXPECT_TRUE(of_kind(scene, PlanItemKind::grid_bubble).empty());
  EXPECT_TRUE(of_kind(scene, PlanItemKind::grid_label).empty());
  EXPECT_EQ(of_kind(scene, PlanItemKind::span_length).size(), 5u) << "span lengths stay";
  EXPECT_EQ(of_kind(scene, PlanItemKind::column).size(), 12u);
  EXPECT_TRUE(of_kind(scene, PlanItemKind::column_label).empty());
  // Slab labels have a switch of their own, so turning off grid and column labels leaves them in
  // place.
  EXPECT_EQ(of_kind(scene, PlanItemKind::slab_label).size(), 6u);
}

TEST(PlanScene, RecordsInDrawingOrderWithTheirColours) {
  ModelState state = built_state(GeometryInputs{}, stacked_columns_at_b2(), true);
  state.view.overlays.punch_areas = state.view.overlays.trib_areas = state.view.overlays.control_areas = true;
  state.view.overlays.loads = true;
  // The two selections name different columns, so a mix-up between the tributary and control lists
  // would show in the record numbers checked below.
  state.view.overlays.selected_trib_grids = {state.records.columns[1].id};
  state.view.overlays.selected_control_grids = {state.records.columns[0].id};
  const PlanScene scene = build_plan_scene(state);

  // Later items lie on top of earlier ones.
  const std::vector<PlanItemKind> order = {PlanItemKind::grid_line, PlanItemKind::span_length, PlanItemKind::slab,
                                           PlanItemKind::column,    PlanItemKind::capital,     PlanItemKind::beam,
                                           PlanItemKind::punch_area, PlanItemKind::trib_area,  PlanItemKind::control_area,
                                           PlanItemKind::load_text};
  // Comparing only the first item of each neighbouring pair is enough for the order of the kinds.
  // A missing last kind would pass here, which is why the load texts are also counted below.
  for (std::size_t k = 1; k < order.size(); ++k)
    EXPECT_LT(first_index(scene, order[k - 1]), first_index(scene, order[k])) << k;

  const auto columns = of_kind(scene, PlanItemKind::column);
  ASSERT_EQ(columns.size(), 2u);
  // A column of 0.3 by 0.4 m is 15 by 20 units, centred on B2 at (250, 200): 250 - 7.5 = 242.5 and
  // 200 - 10 = 190.
  EXPECT_EQ(columns[0]->rect, QRectF(242.5, 190, 15, 20));
  EXPECT_EQ(columns[0]->pen.color, QColor(0, 255, 0));
  EXPECT_EQ(columns[0]->fill, QColor(0, 255, 0, 100));
  EXPECT_EQ(columns[1]->pen.color, QColor(255, 0, 0)) << "the later column, under the slab, is drawn on top";
  EXPECT_EQ(columns[1]->record, 1);
  EXPECT_EQ(columns[1]->id, state.records.columns[1].id) << "each shape names its own record";
  EXPECT_EQ(texts(of_kind(scene, PlanItemKind::column_label)), (QStringList{"C1-A", "C2-B"}));

  const auto capitals = of_kind(scene, PlanItemKind::capital);
  ASSERT_EQ(capitals.size(), 1u);
  EXPECT_EQ(capitals[0]->rect, QRectF(225, 175, 50, 50)) << "around the capital's own point";
  EXPECT_EQ(capitals[0]->fill, QColor(255, 165, 0, 100));
  const auto beams = of_kind(scene, PlanItemKind::beam);
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(beams[0]->rect, QRectF(0, 190, 250, 20));
  EXPECT_EQ(beams[0]->pen.color, QColor(0, 0, 255));
  // The label is placed 10 left of and 10 above the beam's centre at (125, 200).
  EXPECT_EQ(of_kind(scene, PlanItemKind::beam_label)[0]->at, QPointF(115, 190));

  // Both columns carry the capital; the punch section lies deff/2 beyond the drawn panel.
  const auto punch = of_kind(scene, PlanItemKind::punch_area);
  ASSERT_EQ(punch.size(), 2u);
  EXPECT_EQ(punch[0]->fill, QColor(255, 0, 255, 50));
  // The panel's left edge is at 225, and 3.75 units are 0.075 m, half of a deff of 0.15 m. The
  // width grows on both sides, hence 7.5.
  EXPECT_NEAR(punch[0]->rect.left(), 225 - 3.75, 1e-9);
  EXPECT_NEAR(punch[0]->rect.width(), 50 + 7.5, 1e-9);

  const auto trib = of_kind(scene, PlanItemKind::trib_area);
  ASSERT_EQ(trib.size(), 1u);
  EXPECT_EQ(trib[0]->record, 1) << "only the selected column";
  // The area reaches halfway to the neighbouring lines: 125 to 375 across and 100 to 300 down, or
  // 5 by 4 m.
  EXPECT_EQ(trib[0]->rect, QRectF(125, 100, 250, 200));
  EXPECT_EQ(trib[0]->pen.color, QColor(0, 255, 255));
  const auto control = of_kind(scene, PlanItemKind::control_area);
  ASSERT_EQ(control.size(), 1u);
  EXPECT_EQ(control[0]->record, 0);
  EXPECT_EQ(control[0]->fill, QColor(0, 128, 0, 50));
  const auto loads = of_kind(scene, PlanItemKind::load_text);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0]->at, QPointF(200, 180));
}

TEST(PlanScene, LoadsOfTheInteriorColumn) {
  ModelState state = default_with_columns();
  state.view.overlays.loads = true;
  EXPECT_TRUE(of_kind(build_plan_scene(state), PlanItemKind::load_text).empty()) << "no tributary selection, no loads";
  // Automatic columns go down the three Y lines of one X line before the next, so index 4 is 1 * 3
  // + 1, the column at B2.
  state.view.overlays.selected_trib_grids = {state.records.columns[4].id};
  const PlanScene scene = build_plan_scene(state);
  const auto loads = of_kind(scene, PlanItemKind::load_text);
  ASSERT_EQ(loads.size(), 1u);
  // The shear matches the load on the 5 by 4 m tributary area less the punch section: 9.20 * (20 -
  // 0.45 * 0.55) = 181.72, where the section is a 0.3 by 0.4 m column widened by 0.15 m.
  EXPECT_EQ(loads[0]->text, "Wu = 9.20 kN/m²\nVu = 181.72 kN");
  EXPECT_EQ(loads[0]->at, QPointF(200, 180));
  EXPECT_TRUE(of_kind(scene, PlanItemKind::trib_area).empty()) << "the areas themselves stay hidden";
}
