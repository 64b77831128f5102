/*
 * Checks the geometry behind drawing with the mouse: how a click or a drag in scene units becomes
 * a beam, column or capital in metres. Clicks are first measured against the grid lines, and
 * whether they are near one decides between snapping, an error and the start of a drag. The
 * functions take plain points, line positions and dimensions, so no window or model is needed
 * here.
 */
#include <gtest/gtest.h>

#include "modeller/plan_tools.h"
#include "support/qt_printers.h"

using namespace corvalen::modeller;

namespace {

// The default grid: X lines at 0, 5, 10, 15 m and Y lines at 0, 4, 8 m (scene x 0 to 750, y 0 to 400).
const std::vector<double> kXs{0, 5, 10, 15};
// Line positions are in metres while clicks are in scene units, 50 to the metre, so X line B at 5
// m is met at scene x = 250.
const std::vector<double> kYs{0, 4, 8};

// Starts are found by subtracting widths such as 0.4, which binary fractions do not hold exactly,
// so the values are compared with a tolerance.
void expect_beam(const BeamRecord& beam, double x_start, double y_start, double len_x, double len_y) {
  EXPECT_NEAR(beam.x_start, x_start, 1e-12);
  EXPECT_NEAR(beam.y_start, y_start, 1e-12);
  EXPECT_NEAR(beam.len_x, len_x, 1e-12);
  EXPECT_NEAR(beam.len_y, len_y, 1e-12);
}

BeamDims beam_dims(BeamAlignment alignment, double b = 0.4) { return BeamDims{b, 0.6, alignment}; }

}  // namespace

TEST(PlanTools, NearestLinesAndTheSnappingThreshold) {
  const Snap snap = snap_at({260, 210}, kXs, kYs);
  EXPECT_EQ(snap.x.index, 1);
  EXPECT_EQ(snap.x.distance, 10);
  EXPECT_EQ(snap.y.index, 1);
  EXPECT_TRUE(snap.at_intersection());
  EXPECT_EQ(nearest_line(kXs, 125).index, 0) << "a tie goes to the first line";
  // The limit is exclusive: 270 - 250 = 20 is already too far.
  EXPECT_FALSE(nearest_line(kXs, 270).near()) << "20 units is not near";
  EXPECT_TRUE(nearest_line(kXs, 269.9).near());
  // An empty list of lines has no nearest one, and the result must still be usable and not near.
  EXPECT_FALSE(nearest_line({}, 0).near());
}

TEST(PlanTools, ABeamSnapsToTheLineNearTheClickOverOneBay) {
  struct Case {
    const char* name;
    QPointF click;
    BeamAlignment alignment;
    double x_start, y_start, len_x, len_y;
  };
  // The click (260, 260) is 10 units from X line B and 5.2 m down, so the beam fills the bay from
  // 4 to 8 m. Across the line at 5 m, center starts at 5 - 0.2 = 4.8, left at 5 - 0.4 = 4.6 and
  // right at 5. When both directions are equally near, the beam runs along X.
  const Case cases[] = {
      {"10 units beside X line B at y = 5.2 m: along Y", {260, 260}, BeamAlignment::center, 4.8, 4, 0.4, 4},
      {"its left edge on the line", {260, 260}, BeamAlignment::left, 4.6, 4, 0.4, 4},
      {"its right edge on the line", {260, 260}, BeamAlignment::right, 5.0, 4, 0.4, 4},
      {"above the first Y line it starts at the first line", {245, -30}, BeamAlignment::center, 4.8, 0, 0.4, 4},
      {"as near an X line as a Y line: along X", {260, 210}, BeamAlignment::center, 5, 3.8, 5, 0.4},
      {"along X, its left edge on the line", {120, 195}, BeamAlignment::left, 0, 3.6, 5, 0.4},
      {"left of the first X line it starts at the first line", {-10, 390}, BeamAlignment::right, 0, 8, 5, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BeamClick click = beam_from_click(c.click, kXs, kYs, beam_dims(c.alignment));
    ASSERT_EQ(click.kind, BeamClick::Kind::beam);
    expect_beam(click.beam, c.x_start, c.y_start, c.len_x, c.len_y);
    EXPECT_EQ(click.beam.b, 0.4);
    EXPECT_EQ(click.beam.h, 0.6);
  }
}

TEST(PlanTools, NoBeamStartsOnTheLastLine) {
  // The point is near X line B, so the beam would run along Y, but at 8.5 m it is past the last Y
  // line and no bay follows. The click at (760, 205) is the same case along X.
  const BeamClick below = beam_from_click({260, 425}, kXs, kYs, beam_dims(BeamAlignment::center));
  EXPECT_EQ(below.kind, BeamClick::Kind::snap_error);
  EXPECT_EQ(below.error, "Cannot start a beam on the last Y grid line.");
  const BeamClick right = beam_from_click({760, 205}, kXs, kYs, beam_dims(BeamAlignment::center));
  EXPECT_EQ(right.kind, BeamClick::Kind::snap_error);
  EXPECT_EQ(right.error, "Cannot start a beam on the last X grid line.");
  EXPECT_EQ(beam_from_click({125, 100}, kXs, kYs, beam_dims(BeamAlignment::center)).kind, BeamClick::Kind::drag)
      << "away from every line a drag starts";
}

TEST(PlanTools, ADraggedStripBecomesABeamOfTheChosenWidth) {
  struct Case {
    const char* name;
    QRectF drag;
    BeamAlignment alignment;
    double x_start, y_start, len_x, len_y;
  };
  // The longer side of the drag gives direction, start and length: 100 to 300 units is 2 to 6 m.
  // The shorter side only places the beam, whose width comes from the dimensions. For a strip from
  // 2.4 to 2.6 m, center starts at 2.5 - 0.2 = 2.3. A backward drag has negative width and height
  // and must give the same beam.
  const Case cases[] = {
      {"from (100, 120) to (300, 130), centred", QRectF(QPointF(100, 120), QPointF(300, 130)), BeamAlignment::center, 2,
       2.3, 4, 0.4},
      {"the same, left", QRectF(QPointF(100, 120), QPointF(300, 130)), BeamAlignment::left, 2, 2.2, 4, 0.4},
      {"the same, right", QRectF(QPointF(100, 120), QPointF(300, 130)), BeamAlignment::right, 2, 2.4, 4, 0.4},
      {"dragged backwards", QRectF(QPointF(300, 130), QPointF(100, 120)), BeamAlignment::center, 2, 2.3, 4, 0.4},
      {"taller than wide: along Y", QRectF(QPointF(100, 120), QPointF(110, 320)), BeamAlignment::center, 1.9, 2.4, 0.4,
       4},
      {"along Y, left", QRectF(QPointF(100, 120), QPointF(110, 320)), BeamAlignment::left, 1.8, 2.4, 0.4, 4},
      {"a line with no width: along X", QRectF(QPointF(100, 120), QPointF(300, 120)), BeamAlignment::center, 2, 2.2, 4,
       0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<BeamRecord> beam = beam_from_drag(c.drag, beam_dims(c.alignment));
    ASSERT_TRUE(beam);
    expect_beam(*beam, c.x_start, c.y_start, c.len_x, c.len_y);
  }
  EXPECT_FALSE(beam_from_drag(QRectF(QPointF(100, 120), QPointF(100, 120)), beam_dims(BeamAlignment::center)))
      << "a press and release at one point adds no beam";
}

TEST(PlanTools, ColumnsAndCapitalsSnapToTheIntersection) {
  struct Case {
    Alignment alignment;
    double x, y;
  };
  // Alignment shifts the column by half its size from the intersection at (5, 4). North is towards
  // smaller y, 4 - 0.4 / 2 = 3.8, and east towards larger x, 5 + 0.3 / 2 = 5.15.
  const Case cases[] = {{Alignment::center, 5, 4},
                        {Alignment::north, 5, 3.8},
                        {Alignment::south, 5, 4.2},
                        {Alignment::east, 5.15, 4},
                        {Alignment::west, 4.85, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(alignment_text(c.alignment).toStdString());
    const ColumnDims dims{0.3, 0.4, 3.0, c.alignment, SlabPosition::above};
    const std::optional<ColumnRecord> column = column_from_click({255, 190}, kXs, kYs, dims);
    ASSERT_TRUE(column);
    EXPECT_NEAR(column->x, c.x, 1e-12);
    EXPECT_NEAR(column->y, c.y, 1e-12);
    EXPECT_EQ(column->alignment, c.alignment);
    EXPECT_EQ(column->slab_position, SlabPosition::above);
    EXPECT_EQ(column->h, 3.0);
  }
  EXPECT_FALSE(column_from_click({255, 100}, kXs, kYs, ColumnDims{})) << "near one line only";

  // The four extents differ so that a swapped side would be noticed. A capital has no alignment,
  // so it sits exactly on the intersection.
  const std::optional<CapitalRecord> capital =
      capital_from_click({245, 205}, kXs, kYs, CapitalDims{0.5, 0.6, 0.7, 0.8, 0.3});
  ASSERT_TRUE(capital);
  EXPECT_EQ(capital->x, 5);
  EXPECT_EQ(capital->y, 4);
  EXPECT_EQ(capital->left, 0.5);
  EXPECT_EQ(capital->right, 0.6);
  EXPECT_EQ(capital->top, 0.7);
  EXPECT_EQ(capital->bottom, 0.8);
  EXPECT_EQ(capital->h, 0.3);
  EXPECT_FALSE(capital_from_click({245, 205}, {}, kYs, CapitalDims{})) << "no grid, no snapping";
}
