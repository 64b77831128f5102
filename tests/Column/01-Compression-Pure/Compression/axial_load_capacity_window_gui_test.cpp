/*
 * Drives the axial capacity window as a user would: it types the fields, picks the column type,
 * presses Calculate and reads the table back. One window takes both column types in turn, so the
 * second press must replace the first results. The failure test follows how kept results and the
 * validity of the typed text decide whether Export is on, and ends by reading back the exported
 * workbook.
 */
#include "Column/01-Compression-Pure/Compression/axial_load_capacity_window_gui.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../axial_window_driver_gui.h"
#include "catalog/window_registry_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using Compression::AxialLoadGUI;

namespace {

void type_worked_example(AxialLoadGUI& w, const char* n = "8") {
  type_fields(w, {{"fc", "30"}, {"fy", "400"}, {"b", "400"}, {"h", "400"}, {"n", n}, {"db", "20"}});
}

}  // namespace

// fc 30, fy 400, 400 × 400, 8 bars of 20 mm: Ag 160000.00, Ast 2513.27, P0 5021.22 kN; tied Pr0
// 3263.79 and Pr_max 2611.04 kN; spiral 3765.92 and 3201.03 kN.
TEST(AxialLoadWindow, WorkedExamplesToThePrintedDigits) {
  // Declared before the window, so it outlives it; messages land in its list, which lets the test
  // assert that none appeared.
  RecordingDialogs dialogs;
  AxialLoadGUI w;
  w.show();
  EXPECT_NE(find_window("Column/01-Compression-Pure", "Compression"), nullptr);
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("محاسبه نیروی فشاری خالص ستون"));
  EXPECT_EQ(w.results_table()->rowCount(), 7);
  type_worked_example(w);
  struct Case {
    int type;
    QStringList values;
  } cases[] = {{0, {"160000.00", "2513.27", "5021.22", "0.65", "3263.79", "0.80", "2611.04"}},
               {1, {"160000.00", "2513.27", "5021.22", "0.75", "3765.92", "0.85", "3201.03"}}};
  // Ag, Ast and P0 do not depend on the column type; Φ and α do, and Pr0 and Pr_max follow them.
  for (const Case& c : cases) {
    choose(w, "column_type", c.type);
    press_calculate(w);
    EXPECT_EQ(column(w, 3), c.values) << c.type;
  }
  EXPECT_EQ(column(w, 0), (QStringList{"Ag", "Ast", "P0", "Φ", "Pr0", "α", "Pr_max"}));
  EXPECT_EQ(cell(w, 2, 2), "0.85 * 30.00 * (160000.00 - 2513.27) + 400.00 * 2513.27 = 5021.22");
  EXPECT_EQ(column(w, 4), (QStringList{"mm²", "mm²", "kN", "-", "kN", "-", "kN"}));
  EXPECT_TRUE(dialogs.messages.empty());
  render_axial_window(w, "compression_fa");
  w.language_combo()->setCurrentIndex(1);
  render_axial_window(w, "compression_en");
}

// A fractional bar count is used as typed.
TEST(AxialLoadWindow, FractionalBarCountIsUsedAsTyped) {
  AxialLoadGUI w;
  w.show();
  type_worked_example(w, "4.5");
  press_calculate(w);
  EXPECT_EQ(cell(w, 1, 3), "1413.72");
  EXPECT_EQ(cell(w, 1, 2), "4.50 * 0.25 * π * 20.00² = 1413.72");
}

// A bar too large to square is a failure worded by error_calculation; the rows shown stay.
TEST(AxialLoadWindow, FailureKeepsTheRowsAndTurnsExportOff) {
  RecordingDialogs dialogs;
  QTemporaryDir dir;
  AxialLoadGUI w;
  w.show();
  type_worked_example(w);
  press_calculate(w);
  // 1e200 is a valid number, so the press still starts a calculation; the failure comes from
  // squaring it.
  type_field(w, "db", "1e200");
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("خطا در محاسبات: خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"));
  EXPECT_EQ(cell(w, 1, 3), "2513.27");
  EXPECT_FALSE(w.export_button()->isEnabled());
  // A text that is not a number turns Export off with results kept; clearing it brings it back.
  type_field(w, "db", "20");
  press_calculate(w);
  type_field(w, "n", "x");
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  // No press follows: Export returns because the results of the last good calculation were kept
  // while the text was invalid.
  type_field(w, "n", "8");
  EXPECT_TRUE(w.export_button()->isEnabled());
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("p0.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  EXPECT_EQ(cell_texts(book.sheets.at(0).rows.at(0)).value(5), QString::fromUtf8("ارجاع"));
  // Row 0 is the header, so the seventh result, Pr_max, stands at row 7.
  EXPECT_EQ(cell_texts(book.sheets.at(0).rows.at(7)).value(3), "2611.04");
}
