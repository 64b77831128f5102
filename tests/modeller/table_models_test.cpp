/*
 * Checks the table models directly on a SlabModel, without windows or dialogs. Every test starts
 * from the same built model with its areas calculated, so expected rows can be addressed by fixed
 * index. Edits go through setData, which writes to the model's records and reports through the
 * edited or refused callback; the fixture counts both. The areas table has no editable cell and
 * shows the results of the last calculation.
 */
#include <gtest/gtest.h>

#include "modeller/model_fixture.h"
#include "modeller/table_models.h"
#include "support/qt_printers.h"

using namespace corvalen::modeller;
using namespace corvalen::modeller::testing;

namespace {

// The default grid with automatic columns and beams, a capital on B2 and the areas computed.
struct Tables : ::testing::Test {
  SlabModel model;
  int refreshes = 0, refusals = 0;

  // The order matters: the capital is a record before the grid is built, and the areas are
  // calculated last because they need the finished columns, beams and capital.
  void SetUp() override {
    GeometryInputs in;
    in.auto_columns = true;
    in.auto_beams = true;
    model.records().add_capital(capital_at(5, 4));
    model.build(in);
    // The first text is a depth of 150 mm, followed by the loads 5.0 and 2.0, which give the
    // expected Wu = 1.2 × 5 + 1.6 × 2 = 9.2 kN/m².
    ASSERT_TRUE(model.calculate_areas_and_loads({"150", "5.0", "2.0", "25.0", "0.2"}).ok());
  }

  // Tables watched in the same test share the two counters, so expected counts are sums over them.
  // The callbacks hold the fixture's address, which outlives the tables local to a test.
  void watch(RecordTableModel& table) {
    table.edited = [this] { ++refreshes; };
    table.refused = [this] { ++refusals; };
  }
};

// Reads the display text, so expected values are compared after rounding and formatting, not as
// stored numbers.
QStringList row(const QAbstractItemModel& table, int r) {
  QStringList cells;
  for (int c = 0; c < table.columnCount(); ++c) cells << table.index(r, c).data().toString();
  return cells;
}

QStringList headers(const QAbstractItemModel& table) {
  QStringList texts;
  for (int c = 0; c < table.columnCount(); ++c) texts << table.headerData(c, Qt::Horizontal).toString();
  return texts;
}

// Row 0 stands for the whole column, so the table needs at least one row for a meaningful answer.
bool editable(const QAbstractItemModel& table, int column) {
  return table.flags(table.index(0, column)).testFlag(Qt::ItemIsEditable);
}

}  // namespace

TEST_F(Tables, TheAreasTableOfTheDefaultGrid) {
  AreasTableModel areas(model);
  ASSERT_EQ(areas.rowCount(), 12);
  // Eleven general columns come first, then six for each of three sections: 11 + 3 × 6 = 29.
  // Section 0 starts at index 11, section 1 at 17 and section 2 at 23.
  ASSERT_EQ(areas.columnCount(), 29);
  EXPECT_EQ(headers(areas).mid(0, 12),
            (QStringList{"Label", "Grid", "Type", "Trib W (m)", "Trib D (m)", "Trib Area (m²)", "Trib Half L (m)",
                         "Trib Half R (m)", "Trib Half B (m)", "Trib Half T (m)", "Wu (kN/m²)", "Punch Dim 0 (mm)"}));
  EXPECT_EQ(headers(areas).mid(12, 6), (QStringList{"b0 0 (m)", "λs 0", "Vu 0 (kN)", "Φ*Vc 0 (kN)", "Ratio 0", "Punch Dim 1 (mm)"}));
  EXPECT_EQ(headers(areas).last(), "Ratio 2");

  // The column at B2 carries the capital; the one at B1 has none.
  const QStringList b2 = row(areas, 4);
  // Section 0 has b0 = 2 × (0.45 + 0.55) = 2.0 m. Its ratio is the load divided by the capacity,
  // 181.72 / 371.25 = 0.489.
  EXPECT_EQ(b2.mid(0, 17), (QStringList{"C5-B", "B2", "Interior", "5.0", "4.0", "20.0", "2.5", "2.5", "2.0", "2.0", "9.2",
                                        "450.0 x 550.0", "2.0", "1.0", "181.72", "371.25", "0.489"}));
  // Sections 1 and 2 with the root size factor and the panel reaching from its own point, as the
  // column areas compute them.
  EXPECT_EQ(b2.mid(17), (QStringList{"750.0 x 850.0", "3.2", "0.845", "178.13", "1506.06", "0.118", "1150.0 x 1150.0",
                                     "4.6", "1.0", "171.83", "709.65", "0.242"}));
  const QStringList b1 = row(areas, 3);
  EXPECT_EQ(b1[0], "C4-B");
  EXPECT_EQ(b1.mid(17), (QStringList{"N/A x N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A x N/A", "N/A", "N/A", "N/A",
                                     "N/A", "N/A"}));
  for (int c = 0; c < areas.columnCount(); ++c) EXPECT_FALSE(editable(areas, c)) << c;
}

TEST_F(Tables, AColumnWithoutCapacityShowsNoRatio) {
  // A negative width typed into the column table leaves its section no sides.
  model.records().columns[4].w = -0.3;
  // The areas keep the earlier results until they are calculated again, so the changed width needs
  // this call.
  model.calculate_areas_and_loads({"150", "5.0", "2.0", "25.0", "0.2"});
  AreasTableModel areas(model);
  EXPECT_EQ(row(areas, 4)[16], "N/A") << "failed, never a passing 0.0";
}

TEST_F(Tables, RecordTablesShowTheirListsWithTwoDecimals) {
  BeamTableModel beams(model);
  // Three spans on three Y lines give beams 0 to 8 along X, and two spans on four X lines give
  // beams 9 to 16 along Y: 9 + 8 = 17. Lengths therefore change from 5.00 to 4.00 at row 9.
  ASSERT_EQ(beams.rowCount(), 17);
  EXPECT_EQ(headers(beams), (QStringList{"Label", "Width (b)", "Height (h)", "Length", "Type"}));
  EXPECT_EQ(row(beams, 0), (QStringList{"B1", "0.40", "0.60", "5.00", "Edge"}));
  EXPECT_EQ(row(beams, 4), (QStringList{"B5", "0.40", "0.60", "5.00", "Interior"}));
  EXPECT_EQ(row(beams, 9), (QStringList{"B10", "0.40", "0.60", "4.00", "Edge"}));

  ColumnTableModel columns(model);
  EXPECT_EQ(headers(columns),
            (QStringList{"Label", "Width (w)", "Depth (d)", "Height (h)", "Position", "Slab Pos", "Type", "Delete"}));
  EXPECT_EQ(row(columns, 4), (QStringList{"C5-B", "0.30", "0.40", "3.00", "(5.00, 4.00)", "Below", "Interior", ""}));
  // Column types follow the place in the grid: row 0 is the corner at the origin, while row 4
  // above has neighbours on all four sides.
  EXPECT_EQ(row(columns, 0)[6], "Corner");

  CapitalTableModel capitals(model);
  EXPECT_EQ(headers(capitals), (QStringList{"Label", "Left Offset", "Right Offset", "Top Offset", "Bottom Offset",
                                            "Height (h)", "Delete"}));
  EXPECT_EQ(row(capitals, 0), (QStringList{"CP1", "0.50", "0.50", "0.50", "0.50", "0.30", ""}));

  SlabTableModel slabs(model);
  EXPECT_EQ(headers(slabs), (QStringList{"Label", "Length X", "Length Y", "Thickness", "Position"}));
  EXPECT_EQ(row(slabs, 3), (QStringList{"S4", "5.00", "4.00", "0.20", "(5.00, 4.00)"}));

  // Only the dimensions can be edited.
  const std::pair<const QAbstractItemModel*, std::vector<bool>> editables[] = {
      {&beams, {false, true, true, false, false}},
      {&columns, {false, true, true, true, false, false, false, false}},
      {&capitals, {false, true, true, true, true, true, false}},
      {&slabs, {false, false, false, false, false}},
  };
  // The expected lists have one flag per column, so adding a column to a table means extending its
  // list here too.
  for (const auto& [table, expected] : editables)
    for (int c = 0; c < table->columnCount(); ++c)
      EXPECT_EQ(editable(*table, c), expected[static_cast<std::size_t>(c)]) << headers(*table)[c].toStdString();
}

TEST_F(Tables, ANewBeamWidthKeepsTheBeamOnItsCentreLine) {
  BeamTableModel beams(model);
  watch(beams);
  // B4 runs along X on Y line 2 from y_start 3.8.
  ASSERT_TRUE(beams.setData(beams.index(3, BeamTableModel::width), "0.30"));
  // Setting a width changes the record in place, so the reference shows the new values: the centre
  // is 3.8 + 0.40 / 2 = 4.0 and the new start 4.0 - 0.30 / 2 = 3.85.
  const BeamRecord& along_x = model.records().beams[3];
  EXPECT_DOUBLE_EQ(along_x.y_start, 3.85);
  EXPECT_DOUBLE_EQ(along_x.len_y, 0.30);
  EXPECT_EQ(along_x.b, 0.30);
  EXPECT_EQ(along_x.len_x, 5.0);
  EXPECT_EQ(refreshes, 1);

  // B13 runs along Y on X line B from x_start 4.8.
  ASSERT_TRUE(beams.setData(beams.index(12, BeamTableModel::width), " 0.5 "));
  const BeamRecord& along_y = model.records().beams[12];
  EXPECT_DOUBLE_EQ(along_y.x_start, 4.75);
  EXPECT_DOUBLE_EQ(along_y.len_x, 0.5);

  ASSERT_TRUE(beams.setData(beams.index(12, BeamTableModel::height), "0.7"));
  EXPECT_EQ(along_y.h, 0.7);
  EXPECT_DOUBLE_EQ(along_y.x_start, 4.75) << "a new depth moves nothing";
  EXPECT_EQ(refreshes, 3);
}

TEST_F(Tables, ABeamOfNoWidthIsWidenedAboutItsLine) {
  // Drawn with a width of 0.00 on X line B: its centre line is x = 5.
  model.records().add_beam({0, {}, 5, 0, 0, 4, 0, 0.6});
  BeamTableModel beams(model);
  // The grid's beams occupy rows 0 to 16, so the added one is row 17. It runs along Y with len_x
  // 0, and its new start is 5 - 0.4 / 2 = 4.8.
  ASSERT_TRUE(beams.setData(beams.index(17, BeamTableModel::width), "0.4"));
  const BeamRecord& beam = model.records().beams[17];
  EXPECT_DOUBLE_EQ(beam.x_start, 4.8) << "not 5.0, which would put the beam beside its line";
  EXPECT_DOUBLE_EQ(beam.len_x, 0.4);
}

TEST_F(Tables, EditsThatAreNotNumbersChangeNothing) {
  BeamTableModel beams(model);
  ColumnTableModel columns(model);
  CapitalTableModel capitals(model);
  for (RecordTableModel* table : std::initializer_list<RecordTableModel*>{&beams, &columns, &capitals}) watch(*table);
  // A copy, not a reference, so that the comparison below is against values from before the
  // attempts.
  const ModelRecords before = model.records();
  // The texts cover a word, an empty cell, a comma as the decimal sign, and a text that parses as
  // a double but is not finite.
  for (const char* text : {"abc", "", "1,5", "inf"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(beams.setData(beams.index(3, BeamTableModel::width), QString(text)));
    EXPECT_FALSE(columns.setData(columns.index(4, ColumnTableModel::depth), QString(text)));
    EXPECT_FALSE(capitals.setData(capitals.index(0, CapitalTableModel::left), QString(text)));
  }
  // Four texts in three tables make 12 refusals, one callback for each failed edit.
  EXPECT_EQ(refusals, 12);
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(beams.index(3, BeamTableModel::width).data().toString(), "0.40") << "the old value again";
  EXPECT_EQ(capitals.index(0, CapitalTableModel::left).data().toString(), "0.50");
  EXPECT_EQ(model.records().beams[3].y_start, before.beams[3].y_start);
  EXPECT_EQ(model.records().columns[4].d, before.columns[4].d);
  EXPECT_EQ(model.records().capitals[0].left, before.capitals[0].left);
  EXPECT_FALSE(beams.setData(beams.index(3, BeamTableModel::label), "B9")) << "labels are not edited";
}

TEST_F(Tables, ColumnAndCapitalEdits) {
  ColumnTableModel columns(model);
  watch(columns);
  // Row 4 is the column at (5, 4). Its x is its centre, so unlike a beam's start it needs no
  // correction when the width changes.
  ASSERT_TRUE(columns.setData(columns.index(4, ColumnTableModel::width), "0.5"));
  ASSERT_TRUE(columns.setData(columns.index(4, ColumnTableModel::height), "3.5"));
  EXPECT_EQ(model.records().columns[4].w, 0.5);
  EXPECT_EQ(model.records().columns[4].h, 3.5);
  EXPECT_EQ(model.records().columns[4].x, 5.0) << "the column keeps its centre";
  EXPECT_EQ(columns.index(4, ColumnTableModel::width).data().toString(), "0.50");

  // The capital table keeps the typed text until it is rewritten.
  CapitalTableModel capitals(model);
  watch(capitals);
  // Pairs a table column with the record member it must write, so a mix-up such as left and right
  // would show.
  const std::pair<int, double CapitalRecord::*> offsets[] = {{CapitalTableModel::left, &CapitalRecord::left},
                                                             {CapitalTableModel::right, &CapitalRecord::right},
                                                             {CapitalTableModel::top, &CapitalRecord::top},
                                                             {CapitalTableModel::bottom, &CapitalRecord::bottom},
                                                             {CapitalTableModel::height, &CapitalRecord::h}};
  for (const auto& [column, field] : offsets) {
    ASSERT_TRUE(capitals.setData(capitals.index(0, column), "0.7"));
    EXPECT_EQ(model.records().capitals[0].*field, 0.7) << column;
    EXPECT_EQ(capitals.index(0, column).data().toString(), "0.7");
  }
  // Two column edits and five capital edits, all reported to the same counter.
  EXPECT_EQ(refreshes, 7);
  EXPECT_FALSE(capitals.setData(capitals.index(0, CapitalTableModel::left), "x"));
  EXPECT_EQ(capitals.index(0, CapitalTableModel::left).data().toString(), "0.7") << "a refused edit keeps what was shown";
  // Rewriting reads the record again and drops the typed text, which is why 0.7 turns into 0.70.
  capitals.update_table();
  EXPECT_EQ(capitals.index(0, CapitalTableModel::left).data().toString(), "0.70");
}
