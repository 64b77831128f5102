/*
 * Runs the model builder on typed geometry and checks the grid, the records and the messages that
 * come out. run_builder sorts the builder's events into field rewrites, warning boxes and console
 * lines, so a test can compare each kind as a whole. ModelRecords is passed by reference and lives
 * on between runs, which is how the tests follow generated columns and beams from one build to the
 * next. The last tests call the naming and type functions and the record lists without the
 * builder.
 */
#include <gtest/gtest.h>

#include "modeller/builder_events.h"
#include "support/qt_printers.h"

using namespace corvalen::modeller;
using corvalen::modeller::testing::run_builder;

namespace {

// The title of the box and the separator that run_builder puts between title and text.
const QString kInvalid = QStringLiteral("Invalid Input: ");

std::vector<double> widths(const ModelRecords& r) {
  std::vector<double> w;
  for (const ColumnRecord& c : r.columns) w.push_back(c.w);
  return w;
}

}  // namespace

// Three spans of 5 m by two of 4 m. With the Y spans inner, S2 is the upper slab of the first X
// span and S3 starts the second.
TEST(ModelBuilder, DefaultInputsBuildTheThreeByTwoGridAndSixSlabs) {
  ModelRecords records;
  const auto out = run_builder(GeometryInputs{}, records);
  EXPECT_EQ(out.grid.x_positions(), (std::vector<double>{0, 5, 10, 15}));
  EXPECT_EQ(out.grid.y_positions(), (std::vector<double>{0, 4, 8}));
  EXPECT_EQ(out.grid.thickness, 0.2);
  EXPECT_TRUE(out.warnings.isEmpty());
  EXPECT_TRUE(out.console.isEmpty());
  ASSERT_EQ(records.slabs.size(), 6u);
  // X spans outer, Y spans inner.
  EXPECT_EQ(records.slabs[0].label, "S1");
  EXPECT_EQ(records.slabs[1].y_start, 4.0);
  EXPECT_EQ(records.slabs[2].x_start, 5.0);
  EXPECT_EQ(records.slabs[5].label, "S6");
  EXPECT_EQ(records.slabs[5].len_y, 4.0);
  EXPECT_EQ(records.slabs[5].thickness, 0.2);
  EXPECT_TRUE(records.columns.empty());
  EXPECT_TRUE(records.beams.empty());
  EXPECT_EQ(out.rewrites.at(GeometryField::beams), "") << "the Beams field always mirrors the beam list";
}

// Each case changes a few fields of the default inputs and lists all that may follow from it.
// Unreadable or out-of-range values are reported in a box, while a wrong number of lengths is only
// noted on the console.
TEST(ModelBuilder, RepairsBadGeometryFields) {
  struct Case {
    const char* name;
    GeometryInputs in;
    // Compared as a whole map, so a field rewritten without need fails the case too.
    std::map<GeometryField, QString> rewrites;  // besides the Beams field
    QStringList warnings;
    QStringList console;
    std::vector<double> spans_x;
  };
  const auto with = [](auto change) {
    GeometryInputs in;
    change(in);
    return in;
  };
  // The count is settled before the lengths, and the reset lengths follow it: two spans give
  // 5.0,5.0. A list that is too long is cut, and one that is too short repeats its last length, as
  // 5,6 becomes 5.0,6.0,6.0. One bad piece discards the whole list, since the remaining lengths
  // could no longer be matched to their spans.
  const std::vector<Case> cases = {
      {"count not whole: 1 span, lengths cut without a second box",
       with([](GeometryInputs& in) { in.spans_x = "2.5"; }),
       {{GeometryField::spans_x, "1"}, {GeometryField::lengths_x, "5.0"}},
       {kInvalid + "Number of spans in X set to 1."},
       {"Warning: X spans mismatch. Adjusting lengths to match 1 spans."},
       {5}},
      {"too few lengths: the last one is copied", with([](GeometryInputs& in) { in.lengths_x = "5,6"; }),
       {{GeometryField::lengths_x, "5.0,6.0,6.0"}},
       {},
       {"Warning: X spans mismatch. Adjusting lengths to match 3 spans."},
       {5, 6, 6}},
      {"a piece not a number resets every span", with([](GeometryInputs& in) { in.lengths_x = "5,a,5"; }),
       {{GeometryField::lengths_x, "5.0,5.0,5.0"}},
       {kInvalid + "X span lengths set to 5.0,5.0,5.0."},
       {},
       {5, 5, 5}},
      {"blank pieces are ignored and the field keeps its text",
       with([](GeometryInputs& in) { in.spans_x = " 2 "; in.lengths_x = "5,,6,"; }), {}, {}, {}, {5, 6}},
      {"no length at all", with([](GeometryInputs& in) { in.lengths_x = " , "; }),
       {{GeometryField::lengths_x, "5.0,5.0,5.0"}}, {kInvalid + "X span lengths set to 5.0,5.0,5.0."}, {}, {5, 5, 5}},
      {"the Arabic decimal sign is not a point", with([](GeometryInputs& in) { in.spans_x = "۲"; in.lengths_x = "۴٫"; }),
       {{GeometryField::lengths_x, "5.0,5.0"}}, {kInvalid + "X span lengths set to 5.0,5.0."}, {}, {5, 5}},
      {"Persian digits as lengths", with([](GeometryInputs& in) { in.spans_x = "۲"; in.lengths_x = "۴.۵,۶"; }), {}, {},
       {}, {4.5, 6}},
      {"a count in digits beyond the Basic Multilingual Plane",
       with([](GeometryInputs& in) { in.spans_x = "\U0001D7D0"; in.lengths_x = "4,6"; }), {}, {}, {}, {4, 6}},
      {"Y lengths", with([](GeometryInputs& in) { in.lengths_y = "4,x"; }),
       {{GeometryField::lengths_y, "4.0,4.0"}}, {kInvalid + "Y span lengths set to 4.0,4.0."}, {}, {5, 5, 5}},
      {"Y count", with([](GeometryInputs& in) { in.spans_y = "two"; in.lengths_y = "4"; }),
       {{GeometryField::spans_y, "1"}}, {kInvalid + "Number of spans in Y set to 1."}, {}, {5, 5, 5}},
      {"thickness 0", with([](GeometryInputs& in) { in.thickness = "0"; }), {{GeometryField::thickness, "0.2"}},
       {kInvalid + "Slab thickness set to 0.2."}, {}, {5, 5, 5}},
      {"thickness negative", with([](GeometryInputs& in) { in.thickness = "-0.1"; }),
       {{GeometryField::thickness, "0.2"}}, {kInvalid + "Slab thickness set to 0.2."}, {}, {5, 5, 5}},
      // Spans that would give no slab or an unbounded model are repaired like the thickness.
      {"a zero span", with([](GeometryInputs& in) { in.lengths_x = "5,0,5"; }),
       {{GeometryField::lengths_x, "5.0,5.0,5.0"}}, {kInvalid + "X span lengths set to 5.0,5.0,5.0."}, {}, {5, 5, 5}},
      {"a negative span", with([](GeometryInputs& in) { in.lengths_x = "5,-4,5"; }),
       {{GeometryField::lengths_x, "5.0,5.0,5.0"}}, {kInvalid + "X span lengths set to 5.0,5.0,5.0."}, {}, {5, 5, 5}},
      {"a span over 100 m", with([](GeometryInputs& in) { in.lengths_x = "5,100.5,5"; }),
       {{GeometryField::lengths_x, "5.0,5.0,5.0"}}, {kInvalid + "X span lengths set to 5.0,5.0,5.0."}, {}, {5, 5, 5}},
      {"100 m is still a span", with([](GeometryInputs& in) { in.lengths_x = "5,100,5"; }), {}, {}, {}, {5, 100, 5}},
      {"zero spans", with([](GeometryInputs& in) { in.spans_x = "0"; in.lengths_x = "5"; }),
       {{GeometryField::spans_x, "1"}}, {kInvalid + "Number of spans in X set to 1."}, {}, {5}},
      {"more spans than a plan holds",
       with([](GeometryInputs& in) { in.spans_x = "99999999999999999999999"; in.lengths_x = "1"; }),
       {{GeometryField::spans_x, "100"}, {GeometryField::lengths_x, QString("1.0,").repeated(99) + "1.0"}},
       {kInvalid + "Number of spans in X set to 100."},
       {"Warning: X spans mismatch. Adjusting lengths to match 100 spans."},
       std::vector<double>(100, 1.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto out = run_builder(c.in);
    // The builder writes the Beams field on each of these runs, so it is taken out before the
    // comparison.
    out.rewrites.erase(GeometryField::beams);
    EXPECT_EQ(out.rewrites, c.rewrites);
    EXPECT_EQ(out.warnings, c.warnings);
    EXPECT_EQ(out.console, c.console);
    // The Y and thickness cases check here that a repair in one direction leaves the X spans
    // alone.
    EXPECT_EQ(out.grid.spans_x, c.spans_x);
  }
}

// Column number k takes size pair k modulo the number of pairs, and its height in the same way
// from its own list. With two pairs the fourth column, k = 3, gets the second pair.
TEST(ModelBuilder, AutoColumnsCycleTheirSizesInGenerationOrder) {
  struct Case {
    QString dims, heights;
    std::vector<double> w;  // the first four: A1, A2, A3, B1
    std::vector<double> h;
  };
  const std::vector<Case> cases = {
      {"0.3,0.4;0.5,0.6", "3.0", {0.3, 0.5, 0.3, 0.5}, {3, 3, 3, 3}},
      {"0.3,0.4,0.5", "3,4", {0.3, 0.3, 0.3, 0.3}, {3, 4, 3, 4}},  // the unpaired 0.5 is dropped
      {"0.3", "", {0.3, 0.3, 0.3, 0.3}, {3, 3, 3, 3}},              // no pair, no height: 0.3 × 0.4 × 3.0
      {"0.5,0.6", " 2.5 ", {0.5, 0.5, 0.5, 0.5}, {2.5, 2.5, 2.5, 2.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dims.toStdString());
    GeometryInputs in;
    in.auto_columns = true;
    in.column_dims = c.dims;
    in.column_heights = c.heights;
    ModelRecords records;
    const auto out = run_builder(in, records);
    EXPECT_TRUE(out.warnings.isEmpty());
    ASSERT_EQ(records.columns.size(), 12u);
    // Columns are generated up each X line first, so after the three on line A the fourth stands
    // at the foot of line B.
    const ColumnRecord& b1 = records.columns[3];
    EXPECT_EQ(b1.x, 5.0);
    EXPECT_EQ(b1.y, 0.0);
    EXPECT_EQ(b1.label, "C4-B");
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(records.columns[k].w, c.w[k]) << k;
      EXPECT_EQ(records.columns[k].h, c.h[k]) << k;
    }
    // Only the last case starts with a depth of 0.6; the lone 0.3 takes its depth from the default
    // pair.
    EXPECT_EQ(records.columns[0].d, c.dims == "0.5,0.6" ? 0.6 : 0.4);
  }
}

// Twelve grid points are covered twice. The labels count on through the second pass, from C12-B to
// C13-A, because they follow the place in the one column list.
TEST(ModelBuilder, AutoColumnsInBothPassesRestartTheirSizes) {
  GeometryInputs in;
  in.auto_columns = true;
  in.auto_columns_position = AutoColumnsPosition::both;
  in.column_dims = "0.3,0.4;0.5,0.6;0.7,0.8";
  ModelRecords records;
  run_builder(in, records);
  ASSERT_EQ(records.columns.size(), 24u);
  EXPECT_EQ(records.columns[11].label, "C12-B");
  EXPECT_EQ(records.columns[12].label, "C13-A");
  EXPECT_EQ(records.columns[12].slab_position, SlabPosition::above);
  EXPECT_EQ(records.columns[12].w, 0.3) << "k starts again at 0 in the second pass";
  EXPECT_EQ(records.columns[23].label, "C24-A");
  EXPECT_EQ(records.columns[23].alignment, Alignment::center);

  // With the upper pass alone the numbering starts at 1 again; the letter comes from the slab
  // position, not from the pass.
  in.auto_columns_position = AutoColumnsPosition::above;
  ModelRecords above;
  run_builder(in, above);
  EXPECT_EQ(above.columns.front().label, "C1-A");
}

// Generation fills an empty list and never adds to one, so repeated builds with the box ticked do
// not double the columns.
TEST(ModelBuilder, AutoColumnsNeedAnEmptyListAndNoColumnDrawing) {
  GeometryInputs in;
  in.auto_columns = true;
  ModelRecords records;
  run_builder(in, records);
  ASSERT_EQ(records.columns.size(), 12u);
  // Kept to show later that the columns were made anew, since their labels and places would look
  // the same.
  const RecordId first = records.columns[0].id;

  in.auto_columns = false;
  run_builder(in, records);
  EXPECT_EQ(records.columns.size(), 12u) << "generated columns stay when the box is cleared";

  // The list is emptied by hand here, as if the user had deleted every column, and the same
  // records go through two more builds.
  in.auto_columns = true;
  records.columns.clear();
  in.drawing_column = true;
  run_builder(in, records);
  EXPECT_TRUE(records.columns.empty()) << "none while the column drawing mode is on";
  in.drawing_column = false;
  run_builder(in, records);
  ASSERT_EQ(records.columns.size(), 12u) << "deleting every column while ticked generates them again";
  EXPECT_NE(records.columns[0].id, first);
}

// Dimensions and heights are reset together: the bad height also discards the valid 0.5,0.6, so
// all twelve columns are 0.3 wide.
TEST(ModelBuilder, ColumnSizesNotNumbersAreReset) {
  GeometryInputs in;
  in.auto_columns = true;
  in.column_dims = "0.5,0.6";
  in.column_heights = "3,x";
  ModelRecords records;
  auto out = run_builder(in, records);
  EXPECT_EQ(out.rewrites.at(GeometryField::column_dims), "0.3,0.4");
  EXPECT_EQ(out.rewrites.at(GeometryField::column_heights), "3.0");
  EXPECT_EQ(out.warnings, QStringList{kInvalid + "Column dimensions set to 0.3,0.4 and heights to 3.0."});
  EXPECT_EQ(widths(records), std::vector<double>(12, 0.3));

  // Not read at all when no columns are generated.
  in.auto_columns = false;
  ModelRecords none;
  EXPECT_TRUE(run_builder(in, none).warnings.isEmpty());
}

// Three spans on three Y lines give 9 beams along X, and two spans on four X lines give 8 along Y,
// 17 in all.
TEST(ModelBuilder, AutoBeamsRunAlongXThenAlongY) {
  GeometryInputs in;
  in.auto_beams = true;
  ModelRecords records;
  const auto out = run_builder(in, records);
  ASSERT_EQ(records.beams.size(), 17u);
  const BeamRecord& b4 = records.beams[3];  // along X on Y line 2, first span
  EXPECT_EQ(b4.label, "B4");
  EXPECT_EQ(b4.x_start, 0.0);
  // The record holds the lower left corner, so a 0.4 m wide beam centred on the line at y = 4
  // starts at 4 − 0.2 = 3.8 m.
  EXPECT_DOUBLE_EQ(b4.y_start, 3.8);
  EXPECT_EQ(b4.len_x, 5.0);
  EXPECT_EQ(b4.len_y, 0.4);
  EXPECT_EQ(b4.b, 0.4);
  EXPECT_EQ(b4.h, 0.6);
  // Along Y the roles of the two lengths swap: the width now lies in x and the corner is half of
  // it left of line A.
  const BeamRecord& b10 = records.beams[9];  // the first along Y
  EXPECT_EQ(b10.label, "B10");
  EXPECT_DOUBLE_EQ(b10.x_start, -0.2);
  EXPECT_EQ(b10.y_start, 0.0);
  EXPECT_EQ(b10.len_x, 0.4);
  EXPECT_EQ(b10.len_y, 4.0);
  EXPECT_EQ(records.beams[16].label, "B17");
  // The field lists x, y, the two lengths, b and h of each beam, with semicolons between beams.
  EXPECT_TRUE(out.rewrites.at(GeometryField::beams).startsWith("0.0,-0.2,5.0,0.4,0.4,0.6;5.0,-0.2,5.0,0.4,0.4,0.6;"));

  ModelRecords drawn;
  // The values after the id and the label stand in the same order as in the Beams field.
  drawn.add_beam({0, {}, 1, 1, 2, 0.3, 0.3, 0.5});
  run_builder(in, drawn);
  EXPECT_EQ(drawn.beams.size(), 1u) << "a beam drawn before the box is ticked stops generation";
}

// Beams count as equal when all six numbers agree. Of equal ones the earliest stays, and the rest
// close up and are numbered again.
TEST(ModelBuilder, DuplicateBeamsLeaveTheFirst) {
  ModelRecords records;
  records.add_beam({0, {}, 0, 3.8, 5, 0.4, 0.4, 0.6});
  records.add_beam({0, {}, 5, 3.8, 5, 0.4, 0.4, 0.6});
  records.add_beam({0, {}, 0, 3.8, 5, 0.4, 0.4, 0.6});
  records.add_beam({0, {}, -0.0, 3.8, 5, 0.4, 0.4, 0.6});  // -0.0 equals 0.0
  records.add_beam({0, {}, 0, 3.8, 5, 0.4, 0.4, 0.7});     // another depth: kept
  // Taken before the build to show that the surviving beam is the same record, not a rebuilt copy.
  const RecordId second = records.beams[1].id;
  const auto out = run_builder(GeometryInputs{}, records);
  ASSERT_EQ(records.beams.size(), 3u);
  EXPECT_EQ(records.beams[1].id, second);
  EXPECT_EQ(records.beams[2].label, "B3");
  EXPECT_EQ(out.rewrites.at(GeometryField::beams),
            "0.0,3.8,5.0,0.4,0.4,0.6;5.0,3.8,5.0,0.4,0.4,0.6;0.0,3.8,5.0,0.4,0.4,0.7");
}

// One typed length is copied to all 26 spans, which makes 27 lines.
TEST(ModelBuilder, LineNamesRunPastZ) {
  GeometryInputs in;
  in.spans_x = "26";
  in.lengths_x = "1";
  const auto out = run_builder(in);
  ASSERT_EQ(out.grid.x_positions().size(), 27u);
  EXPECT_EQ(x_line_name(25), "Z");
  // The name is the character that many places after A, and in ASCII the one after Z is an opening
  // bracket.
  EXPECT_EQ(x_line_name(26), "[");
  EXPECT_EQ(grid_name(out.grid, 26, 4), "[2");
  // Being 0.0000001 m off the line is already too far: there is no tolerance that would cover it.
  EXPECT_EQ(grid_name(out.grid, 5, 4.0000001), "Unknown");
}

// A corner lies on an outer line both ways, an edge column on one outer line, and an interior
// column on none.
TEST(ModelBuilder, TypesByGridPosition) {
  const Grid grid = Grid::from_spans({5, 5, 5}, {4, 4}, 0.2);
  const auto column = [](double x, double y) {
    ColumnRecord c;
    c.x = x;
    c.y = y;
    return c;
  };
  EXPECT_EQ(get_column_type(grid, column(0, 0)), ColumnType::corner);
  EXPECT_EQ(get_column_type(grid, column(15, 8)), ColumnType::corner);
  EXPECT_EQ(get_column_type(grid, column(5, 0)), ColumnType::edge);
  EXPECT_EQ(get_column_type(grid, column(5, 4)), ColumnType::interior);
  EXPECT_EQ(get_column_type(grid, column(0.15, 0)), ColumnType::edge) << "A1 placed East stands off its line";
  EXPECT_EQ(get_column_type(Grid{}, column(0, 0)), ColumnType::unknown);

  // The corner is at −0.2 m and the beam 0.4 m wide, so its axis runs along the outer line y = 0.
  // In the same way 14.8 + 0.2 = 15 is an outer line, while 3.8 + 0.2 = 4 and 4.8 + 0.2 = 5 are
  // inner ones.
  EXPECT_EQ(get_beam_type(grid, {0, {}, 0, -0.2, 5, 0.4, 0.4, 0.6}), BeamType::edge);
  EXPECT_EQ(get_beam_type(grid, {0, {}, 0, 3.8, 5, 0.4, 0.4, 0.6}), BeamType::interior);
  EXPECT_EQ(get_beam_type(grid, {0, {}, 14.8, 0, 0.4, 4, 0.4, 0.6}), BeamType::edge);
  EXPECT_EQ(get_beam_type(grid, {0, {}, 4.8, 0, 0.4, 4, 0.4, 0.6}), BeamType::interior);
  EXPECT_EQ(get_beam_type(Grid{}, {}), BeamType::unknown);
  EXPECT_EQ(column_type_text(ColumnType::corner), "Corner");
  EXPECT_EQ(beam_type_text(BeamType::edge), "Edge");
}

// Labels are for display and shift when a record is removed. Code that must find the same record
// again has to hold its id.
TEST(ModelRecords, LabelsFollowPlacesAndIdsStay) {
  ModelRecords r;
  for (double x : {0.0, 5.0, 10.0, 15.0}) r.add_beam({0, {}, x, 0, 5, 0.4, 0.4, 0.6});
  const RecordId third = r.beams[2].id;
  // Places count from 0, so this removes B2.
  r.remove_beam(1);
  EXPECT_EQ(r.beams[1].label, "B2") << "the former B3 is B2";
  EXPECT_EQ(r.beams[1].id, third);

  ColumnRecord c;
  r.add_column(c);
  c.slab_position = SlabPosition::above;
  r.add_column(c);
  EXPECT_EQ(r.columns[1].label, "C2-A");
  r.remove_column(0);
  // The number changes with the place while the letter stays, because the column is still above
  // the slab.
  EXPECT_EQ(r.columns[0].label, "C1-A");
  r.add_capital({});
  r.add_capital({});
  r.remove_capital(0);
  EXPECT_EQ(r.capitals[0].label, "CP1");
  r.remove_capital(5);  // no such place: nothing happens
  EXPECT_EQ(r.capitals.size(), 1u);
}
