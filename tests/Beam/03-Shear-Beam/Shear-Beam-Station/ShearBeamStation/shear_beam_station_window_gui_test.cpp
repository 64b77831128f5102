/*
 * Exercises the station shear window through its widgets: which inputs a method shows, when
 * Calculate and Export open, and what the table holds after a run, a language switch or a failure.
 * Calculate depends on the inputs that the chosen method reads, and Export needs a result as well.
 * A switch translates labels, headers and the parameter names in the table, while calculated
 * values and formula texts keep the language of their run.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/results_table_gui.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station_window_gui.h"
#include "Beam/03-Shear-Beam/shear_check_example.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/typing_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using corvalen::ShearBeamStation::ShearCalcGUI;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::retype;
using namespace corvalen::testing;

namespace {

// Fills the layout alone; Vu and the load inputs are left to the caller.
void type_layout(ShearCalcGUI& w) { type_fields(w, shear_check_testing::worked_layout_fields()); }

// The worked example with Vu typed directly, calculated.
void calculate_direct_example(ShearCalcGUI& w) {
  // Index 1 is Direct Input and index 0 is From Uniform Load, whichever language is shown.
  w.option("method")->setCurrentIndex(1);
  type_layout(w);
  retype(w.entry("Vu"), "200");
  w.calculate_button()->click();
}

bool shown(const ShearCalcGUI& w, const char* key) {
  // isHidden reads the label's own state, so its answer does not depend on the window being on
  // screen. The input and its label are checked separately, because hiding one does not hide the
  // other.
  return w.input_visible(key) && !w.label(key)->isHidden();
}

}  // namespace

TEST(ShearBeamStationWindow, FreshWindowAndLayout) {
  ShearCalcGUI w;
  EXPECT_EQ(w.geometry().size(), QSize(1600, 800));
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("محاسبه برش تیر بتنی"));
  // The 17 parameter rows stand in the table before any calculation.
  EXPECT_EQ(w.results_table()->rowCount(), 17);
  EXPECT_EQ(preferred_width(w.results_table()), 800);
  EXPECT_EQ(w.results_table()->horizontalHeaderItem(5)->text(), QString::fromUtf8("ارجاع/نکته"));
  EXPECT_EQ(w.option("method")->currentText(), QString::fromUtf8("از بار یکنواخت"));
  EXPECT_EQ(w.option("B_c_include")->currentText(), QString::fromUtf8("بله"));
  EXPECT_EQ(w.label("L_free_include")->text(), QString::fromUtf8("شامل در محاسبه؟"));
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
}

TEST(ShearBeamStationWindow, MethodTogglesTheInputsItReads) {
  ShearCalcGUI w;
  // The include choices and the entries they govern both belong to the uniform load, so all six
  // come and go together.
  const char* uniform[] = {"wu", "L", "B_c_include", "B_c", "L_free_include", "L_free"};
  EXPECT_FALSE(shown(w, "Vu"));
  for (const char* key : uniform) EXPECT_TRUE(shown(w, key)) << key;
  w.option("method")->setCurrentIndex(1);
  EXPECT_TRUE(shown(w, "Vu"));
  for (const char* key : uniform) EXPECT_FALSE(shown(w, key)) << key;
  w.option("method")->setCurrentIndex(0);
  EXPECT_FALSE(shown(w, "Vu"));
  EXPECT_TRUE(shown(w, "wu"));
}

TEST(ShearBeamStationWindow, GateReadsOnlyWhatTheModeUses) {
  RecordingDialogs dialogs;
  ShearCalcGUI w;
  type_layout(w);
  retype(w.entry("wu"), "60");
  retype(w.entry("L"), "6");
  EXPECT_FALSE(w.calculate_button()->isEnabled()) << "B_c and L_free included but empty";
  // Index 1 excludes the field from the formula and index 0 includes it.
  w.option("B_c_include")->setCurrentIndex(1);
  w.option("L_free_include")->setCurrentIndex(1);
  EXPECT_TRUE(w.calculate_button()->isEnabled()) << "both excluded";
  retype(w.entry("B_c"), "abc");
  EXPECT_TRUE(w.calculate_button()->isEnabled()) << "an excluded entry is not read";
  w.option("B_c_include")->setCurrentIndex(0);
  EXPECT_FALSE(w.calculate_button()->isEnabled()) << "an included entry that is not a number";
  retype(w.entry("B_c"), "400");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  w.calculate_button()->click();
  EXPECT_TRUE(w.export_button()->isEnabled());
  retype(w.entry("B_c"), "x");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled()) << "a read entry that is not a number closes Export";
  retype(w.entry("B_c"), "400");
  w.option("method")->setCurrentIndex(1);
  retype(w.entry("wu"), "letters");
  EXPECT_FALSE(w.calculate_button()->isEnabled()) << "Vu empty in Direct Input";
  retype(w.entry("Vu"), "200");
  EXPECT_TRUE(w.calculate_button()->isEnabled()) << "wu is hidden in Direct Input";
  // No second click is needed: the earlier result still stands, and Export was just waiting for
  // the inputs in use to be readable again.
  EXPECT_TRUE(w.export_button()->isEnabled());
}

TEST(ShearBeamStationWindow, UniformLoadWorkedExample) {
  ShearCalcGUI w;
  w.language_combo()->setCurrentIndex(1);
  type_layout(w);
  retype(w.entry("wu"), "60");
  retype(w.entry("L"), "6");
  retype(w.entry("B_c"), "400");
  // Once excluded, L_free enters the formula as 0.00, so 60 * 0.85 = 51 comes off R = 180.
  w.option("L_free_include")->setCurrentIndex(1);
  w.calculate_button()->click();
  ASSERT_EQ(w.results_table()->rowCount(), 17);
  EXPECT_EQ(cell(w, 0, 3), "180.00");
  EXPECT_EQ(cell(w, 1, 2), "Vu = 180.00 - 60.00 * (400.00 + 0.00 + 450.00)/1000");
  EXPECT_EQ(cell(w, 1, 3), "129.00");
  EXPECT_EQ(cell(w, 7, 5), "According to clause 9-11-5-2-1 (if cases in table 9-11-2, control not needed).");
  EXPECT_EQ(cell(w, 16, 3), "Section is sufficient for shear.");
}

TEST(ShearBeamStationWindow, LanguageSwitchAndExport) {
  RecordingDialogs dialogs;
  ShearCalcGUI w;
  // This run is in Persian, the language a new window starts in, which is why its verdict and
  // method text stay Persian after the switch below.
  calculate_direct_example(w);
  EXPECT_EQ(cell(w, 16, 0), QString::fromUtf8("نتیجه"));
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.label("method")->text(), "Vu Calculation Method:");
  EXPECT_EQ(w.option("method")->itemText(0), "From Uniform Load");
  // The choice survives the refill, and the fields follow it.
  EXPECT_EQ(w.option("method")->currentText(), "Direct Input");
  EXPECT_TRUE(shown(w, "Vu"));
  EXPECT_EQ(cell(w, 16, 0), "Result");
  EXPECT_EQ(cell(w, 16, 3), QString::fromUtf8("مقطع برای برش جوابگو است."));
  EXPECT_EQ(cell(w, 1, 1), QString::fromUtf8("ورود مستقیم"));

  QTemporaryDir dir;
  const QString path = dir.filePath("check.xlsx");
  const corvalen::testing::XlsxBook book = corvalen::testing::export_workbook(w, dialogs, path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const auto& rows = book.sheets.at(0).rows;
  // One header row in the new language and 17 result rows, whose names stay in the language of the
  // calculation.
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[0][5].toString(), "Reference/Note");
  // This is the calculation cell of the R row; direct input computes no R.
  EXPECT_EQ(rows[1][2].toString(), "N/A");
  EXPECT_EQ(rows[17][0].toString(), QString::fromUtf8("نتیجه"));
}

TEST(ShearBeamStationWindow, FailureLeavesTheErrorRow) {
  RecordingDialogs dialogs;
  ShearCalcGUI w;
  calculate_direct_example(w);
  EXPECT_TRUE(w.export_button()->isEnabled());
  // 1e308 is a readable double, so Calculate stays open and the overflow of b * d shows up inside
  // the calculation.
  retype(w.entry("b"), "1e308");
  retype(w.entry("d"), "1e308");
  w.calculate_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // The dialog puts a lead-in before the reason, while the error row in the table holds the bare
  // reason.
  EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("خطا در محاسبات: خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"));
  // One error row replaces the 17 rows of the earlier run, and that run's data is dropped too,
  // which closes Export again.
  ASSERT_EQ(w.results_table()->rowCount(), 1);
  EXPECT_EQ(cell(w, 0, 0), QString::fromUtf8("خطا"));
  EXPECT_EQ(cell(w, 0, 3), QString::fromUtf8("خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"));
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.export_button()->isEnabled());
}
