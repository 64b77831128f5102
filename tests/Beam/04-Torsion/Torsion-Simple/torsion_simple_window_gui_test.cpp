/*
 * Runs the simple torsion window through its entries, buttons, table and Excel export. The
 * thirteen worked texts open Calculate, a click fills the table, and a language switch or a
 * changed cover then shows what is relabelled, kept or cleared. Dialogs are recorded so that
 * messages and the save request can be inspected without a user.
 */
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Beam/04-Torsion/Torsion-Simple/torsion_simple_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::TorsionSimple::TorsionCalcGUI;
using corvalen::testing::RecordingDialogs;

namespace {
// Decodes the UTF-8 literals, which hold Persian text and signs such as √.
QString u(const char* s) { return QString::fromUtf8(s); }

void type_example(TorsionCalcGUI& w) {
  type_fields(w, {{"b", "300"}, {"h", "500"}, {"S", "100"}, {"fyt", "400"}, {"Cover", "40"}, {"ds", "10"},
                  {"fy", "400"}, {"fc", "25"}, {"db", "16"}, {"n", "4"}, {"Tu", "20"}, {"d", "450"}, {"Vu", "100"}});
}
}  // namespace

TEST(TorsionSimpleWindow, FreshWindowAndGate) {
  TorsionCalcGUI w;
  EXPECT_EQ(w.windowTitle(), u("محاسبه پیچش تیر بتنی"));
  EXPECT_EQ(w.results_table()->rowCount(), 26);
  EXPECT_EQ(w.results_table()->columnCount(), 7);
  EXPECT_EQ(w.entries().size(), 13u);
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  // The window must also be found in the registry under this folder and name.
  EXPECT_NE(find_window("Beam/04-Torsion", "Torsion-Simple"), nullptr);
  type_example(w);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // Zero, a negative number, a word and an empty text each close Calculate on their own, with the
  // other twelve entries still valid.
  for (const char* text : {"0", "-3", "abc", ""}) {
    corvalen::testing::retype(w.entry("n"), u(text));
    EXPECT_FALSE(w.calculate_button()->isEnabled()) << text;
  }
  // A Persian digit four counts as the number 4.
  corvalen::testing::retype(w.entry("n"), u("۴"));
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

TEST(TorsionSimpleWindow, WorkedExampleLanguageSwitchAndExport) {
  RecordingDialogs dialogs;
  TorsionCalcGUI w;
  type_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->rowCount(), 26);
  EXPECT_EQ(cell(w, 0, 3), u("√fc <= 8.3 برقرار است."));
  EXPECT_EQ(cell(w, 16, 3), "40.98");
  EXPECT_EQ(cell(w, 15, 3), "0.00");
  EXPECT_EQ(cell(w, 19, 2), u("کنترل سطح تنش (محدودیت ابعادی)"));
  EXPECT_EQ(cell(w, 25, 3), u("قابل قبول"));
  w.language_combo()->setCurrentIndex(1);
  // Row 19 is a heading whose name and calculation cell held the same Persian words, so it shows
  // the split: after the switch the name is English and the calculation cell is unchanged.
  EXPECT_EQ(cell(w, 19, 0), "Stress Level Control (Dimensional Limit)");
  EXPECT_EQ(cell(w, 19, 2), u("کنترل سطح تنش (محدودیت ابعادی)"));
  EXPECT_EQ(cell(w, 25, 0), "Control Check");
  EXPECT_EQ(w.label("Vu")->text(), "Existing Shear (Vu) (kN):");
  QTemporaryDir dir;
  const corvalen::testing::XlsxBook book = corvalen::testing::export_workbook(w, dialogs, dir.filePath("torsion.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const auto& rows = book.sheets.at(0).rows;
  // A header row above the 26 results, so sheet row 26 is table row 25. The header is in the
  // current language, the rows in that of the calculation.
  ASSERT_EQ(rows.size(), 27u);
  EXPECT_EQ(rows[0][5].toString(), "Reference");
  EXPECT_EQ(rows[1][0].toString(), u("چک √fc <= 8.3"));
  EXPECT_EQ(rows[26][3].toString(), u("قابل قبول"));
  // The picture goes to a fixed folder outside the QTemporaryDir, which deletes its contents, so
  // it can be looked at after the run. The folder is created first because saving a pixmap does
  // not create directories.
  const QString looks = QDir::temp().filePath("corvalen_torsion_plots");
  QDir().mkpath(looks);
  w.resize(1600, 800);
  EXPECT_TRUE(w.grab().save(looks + "/torsion_simple_window.png"));
}

TEST(TorsionSimpleWindow, NoStirrupCoreIsRefusedWithTheErrorRow) {
  RecordingDialogs dialogs;
  TorsionCalcGUI w;
  type_example(w);
  // A successful calculation comes first so that there is a result for the refusal to remove.
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // X0 = 300 − 2·155 + 10 = 0. The text is still a positive number, so Calculate stays open and
  // the click reaches the calculation.
  corvalen::testing::retype(w.entry("Cover"), "155");
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
  EXPECT_EQ(dialogs.messages[0].text, w.text("error_no_stirrup_core"));
  // The 26 rows give way to a single error row, which is not kept as result data and so cannot be
  // exported.
  EXPECT_EQ(w.results_table()->rowCount(), 1);
  EXPECT_EQ(cell(w, 0, 0), u("خطا"));
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_FALSE(w.results_table_data().has_value());
}
