/*
 * Checks the 3D scene that build_scene3d derives from a model state: box bounds, colours and
 * opacities, label texts and places, overlay plates and load arrows. Each test builds a state,
 * switches on the view options it needs, builds the scene and picks its parts by kind with the
 * small lookups defined first. Nothing is rendered: a scene is plain data compared with expected
 * numbers. A test that changes the state builds the scene again before looking.
 */
#include <gtest/gtest.h>

#include "modeller/model_fixture.h"
#include "modeller/scene3d.h"
#include "support/qt_printers.h"

using namespace corvalen::modeller;
using namespace corvalen::modeller::testing;

namespace {

using Bounds = std::array<double, 6>;

// Returns pointers into scene.boxes, in scene order, so the scene must outlive them and must not
// be reassigned while they are in use. The tests assert the count before they index the result.
std::vector<const SceneBox*> boxes(const Scene3D& scene, BoxKind kind) {
  std::vector<const SceneBox*> found;
  for (const SceneBox& b : scene.boxes)
    if (b.kind == kind) found.push_back(&b);
  return found;
}

// Gives the first label set of the kind, or null when there is none, which is why callers assert
// the pointer before reading through it.
const SceneLabels* labels(const Scene3D& scene, LabelKind kind) {
  for (const SceneLabels& l : scene.labels)
    if (l.kind == kind) return &l;
  return nullptr;
}

// Bounds run x min, x max, y min, y max, z min, z max. They come from arithmetic and get a
// tolerance, while colour and opacity must match exactly; the streamed k tells which bound failed.
void expect_box(const SceneBox& box, const Bounds& expected, const QColor& colour, double opacity) {
  for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(box.bounds[k], expected[k], 1e-12) << k;
  EXPECT_EQ(box.color, colour);
  EXPECT_EQ(box.opacity, opacity);
}

void expect_point(const Point3& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-12);
  EXPECT_NEAR(p.y, y, 1e-12);
  EXPECT_NEAR(p.z, z, 1e-12);
}

// With this thickness the slab lies between z = 0 and z = 0.25, the two levels from which the
// heights in the tests are counted.
ModelState sample_model() {
  GeometryInputs in;
  in.thickness = "0.25";
  return built_state(in, stacked_columns_at_b2(), true);
}

}  // namespace

TEST(Scene3D, EveryRecordIsABoxOfItsOwn) {
  const Scene3D scene = build_scene3d(sample_model());
  EXPECT_TRUE(scene.orientation_axes);
  EXPECT_TRUE(scene.reset_camera);

  const auto slabs = boxes(scene, BoxKind::slab);
  ASSERT_EQ(slabs.size(), 6u);
  // Slabs run along Y first, so index 3 is the second X span (5 to 10) with the second Y span (4
  // to 8).
  expect_box(*slabs[3], {5, 10, 4, 8, 0, 0.25}, QColor(211, 211, 211), 0.7);

  // Above and below the slab at one point: both appear, dark green over it, dark red under it.
  const auto columns = boxes(scene, BoxKind::column);
  ASSERT_EQ(columns.size(), 2u);
  // The column over the slab stands on the top face, 0.25 + 3 = 3.25, and the one under it hangs
  // from z = 0 down to -3.
  expect_box(*columns[0], {4.85, 5.15, 3.8, 4.2, 0.25, 3.25}, QColor(0, 100, 0), 1.0);
  expect_box(*columns[1], {4.85, 5.15, 3.8, 4.2, -3, 0}, QColor(139, 0, 0), 1.0);
  EXPECT_EQ(columns[1]->record, 1);

  const auto capitals = boxes(scene, BoxKind::capital);
  ASSERT_EQ(capitals.size(), 1u);
  expect_box(*capitals[0], {4.5, 5.5, 3.5, 4.5, -0.3, 0}, QColor(255, 165, 0), 0.8);

  const auto beams = boxes(scene, BoxKind::beam);
  ASSERT_EQ(beams.size(), 1u);
  // The beam's top is flush with the slab's top face and its 0.6 m depth goes down from there, to
  // z = -0.35.
  expect_box(*beams[0], {0, 5, 3.8, 4.2, 0.25 - 0.6, 0.25}, QColor(0, 0, 255), 0.8);
}

TEST(Scene3D, LabelsAtTheirRecords) {
  ModelState state = sample_model();
  Scene3D scene = build_scene3d(state);
  const SceneLabels* slab = labels(scene, LabelKind::slab);
  ASSERT_TRUE(slab);
  EXPECT_EQ(slab->texts.size(), 6);
  expect_point(slab->points[0], 2.5, 2, 0.125);
  EXPECT_EQ(slab->font_size, 12);
  const SceneLabels* column = labels(scene, LabelKind::column);
  ASSERT_TRUE(column);
  EXPECT_EQ(column->texts, (QStringList{"C1-A", "C2-B"}));
  // A label sits at mid-height of its column: (0.25 + 3.25) / 2 = 1.75 above, -3 / 2 = -1.5 below.
  expect_point(column->points[0], 5, 4, 1.75);
  expect_point(column->points[1], 5, 4, -1.5);
  const SceneLabels* beam = labels(scene, LabelKind::beam);
  ASSERT_TRUE(beam);
  expect_point(beam->points[0], 2.5, 4, 0.25 - 0.3);
  // Capital names are single texts with a position of their own, not a label set.
  ASSERT_EQ(scene.texts.size(), 1u);
  EXPECT_EQ(scene.texts[0].text, "CP1");
  ASSERT_TRUE(scene.texts[0].at);
  expect_point(*scene.texts[0].at, 5, 4, -0.15);
  const SceneLabels* xs = labels(scene, LabelKind::grid_x);
  const SceneLabels* ys = labels(scene, LabelKind::grid_y);
  ASSERT_TRUE(xs && ys);
  EXPECT_EQ(xs->texts, (QStringList{"A", "B", "C", "D"}));
  expect_point(xs->points[3], 15, -0.5, 0);
  EXPECT_EQ(ys->texts, (QStringList{"1", "2", "3"}));
  expect_point(ys->points[2], -0.5, 8, 0);

  state.view.labels = {false, false, false, false, false};
  // Assigning the new scene ends the use of the pointers taken above, which point into the old
  // one.
  scene = build_scene3d(state);
  EXPECT_TRUE(scene.labels.empty());
  EXPECT_TRUE(scene.texts.empty());
}

TEST(Scene3D, OverlayPlatesJustUnderTheTopFace) {
  ModelState state = sample_model();
  Overlays& o = state.view.overlays;
  o.punch_areas = o.trib_areas = o.control_areas = o.loads = true;
  // Selections hold record ids, not positions. One column is chosen here and two for the control
  // areas, so the counts below show that the selections are kept apart.
  o.selected_trib_grids = {state.records.columns[1].id};
  o.selected_control_grids = {state.records.columns[0].id, state.records.columns[1].id};
  const Scene3D scene = build_scene3d(state);

  const auto punch = boxes(scene, BoxKind::punch_area);
  ASSERT_EQ(punch.size(), 2u);
  // The punch plate reaches 0.075 m beyond each face of the 1 m wide capital: 4.5 - 0.075 = 4.425
  // and 5.5 + 0.075 = 5.575.
  expect_box(*punch[0], {4.425, 5.575, 3.425, 4.575, 0.24, 0.25}, QColor(255, 0, 255), 0.5);
  const auto trib = boxes(scene, BoxKind::trib_area);
  ASSERT_EQ(trib.size(), 1u);
  expect_box(*trib[0], {2.5, 7.5, 2, 6, 0.24, 0.25}, QColor(0, 255, 255), 0.5);
  const auto control = boxes(scene, BoxKind::control_area);
  ASSERT_EQ(control.size(), 2u);
  // Control plates take the 0.01 m layer under the tributary plates, so the two do not overlap
  // where they cover the same area.
  expect_box(*control[1], {2.5, 7.5, 2, 6, 0.23, 0.24}, QColor(0, 100, 0), 0.5);
  const SceneLabels* loads = labels(scene, LabelKind::loads);
  ASSERT_TRUE(loads);
  ASSERT_EQ(loads->texts.size(), 1);
  EXPECT_TRUE(loads->texts[0].startsWith("Wu = 9.20\nVu = ")) << "no units in 3D";
  expect_point(loads->points[0], 5, 4, 0.35);
  EXPECT_TRUE(scene.arrows.empty());
}

TEST(Scene3D, SurfaceLoadsAsArrowsOverEverySlab) {
  ModelState state = built_state(GeometryInputs{});
  state.view.overlays.wd_wl = true;
  state.view.wd = 5.0;
  state.view.wl = 2.0;
  const Scene3D scene = build_scene3d(state);
  ASSERT_EQ(scene.arrows.size(), 1u) << "one glyph set";
  const SceneArrows& arrows = scene.arrows[0];
  EXPECT_EQ(arrows.starts.size(), 6u * 25 * 20) << "25 × 20 arrows on each 5 m × 4 m slab";
  expect_point(arrows.starts[0], 0.1, 0.1, 0.25);
  // Y runs fastest: the first 20 starts go from y = 0.1 to 3.9 at one x, and index 499 is the
  // slab's last, at x = 4.9.
  expect_point(arrows.starts[19], 0.1, 0.1 + 19 * 0.2, 0.25);
  expect_point(arrows.starts[499], 0.1 + 24 * 0.2, 0.1 + 19 * 0.2, 0.25);
  expect_point(arrows.direction, 0, 0, -1);
  EXPECT_EQ(arrows.length, 0.1);
  EXPECT_EQ(arrows.color, QColor(255, 0, 0));
  const SceneLabels* loads = labels(scene, LabelKind::surface_loads);
  ASSERT_TRUE(loads);
  EXPECT_EQ(loads->texts.size(), 6);
  EXPECT_EQ(loads->texts[0], "Wd = 5.00\nWL = 2.00");
  expect_point(loads->points[0], 2.5, 2, 0.3);

  // The slab passed here has a negative extent, -1 by 4, and must give an empty list.
  EXPECT_TRUE(surface_load_arrow_starts({{}, 0, 0, -1, 4, 0.2}, 0.2).empty()) << "no slab, no arrows";
}

TEST(Scene3D, SurfaceLoadArrowsAreBoundedOverLargeFloors) {
  struct Case {
    const char* name;
    const char* spans_x;
    const char* lengths_x;
    const char* spans_y;
    const char* lengths_y;
    double least_share;  // of the bound, as whole rows of arrows per bay allow
  };
  // At a 0.2 m step these floors would need 200,000, 250,000 and 2.5 billion arrows, so each must
  // widen its step to stay within the bound.
  const Case cases[] = {
      {"20 x 20 bays of 5 m x 4 m", "20", "5", "20", "4", 0.9},
      {"one bay of 100 m x 100 m", "1", "100", "1", "100", 0.98},
      {"100 x 100 bays of 100 m: one arrow per bay", "100", "100", "100", "100", 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GeometryInputs in;
    in.spans_x = c.spans_x;
    in.lengths_x = c.lengths_x;
    in.spans_y = c.spans_y;
    in.lengths_y = c.lengths_y;
    ModelState state = built_state(in);
    state.view.overlays.wd_wl = true;
    const Scene3D scene = build_scene3d(state);
    ASSERT_EQ(scene.arrows.size(), 1u);
    const std::size_t count = scene.arrows[0].starts.size();
    EXPECT_LE(count, kMaxSurfaceLoadArrows);
    EXPECT_GE(count, c.least_share * kMaxSurfaceLoadArrows) << "still as dense a field as the bound allows";
    const double step = surface_load_arrow_step(state.records.slabs);
    EXPECT_GT(step, 0.2);
    // Evenly spread: the first arrow half a step inside the first slab's corner.
    expect_point(scene.arrows[0].starts[0], step / 2, step / 2, 0.25);
  }
  EXPECT_EQ(surface_load_arrow_step(built_state(GeometryInputs{}).records.slabs), 0.2) << "the default floor keeps 0.2 m";
}
