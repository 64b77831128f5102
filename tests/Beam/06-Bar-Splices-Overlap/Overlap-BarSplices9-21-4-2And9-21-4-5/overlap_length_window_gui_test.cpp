/*
 * Exercises the lap length window from typed fields to table, dialogs and exported workbook. The
 * length type decides whether the two extra diameters are shown, and only then does the Calculate
 * button wait for them. A successful calculation leaves results behind for the table and the
 * export; a refused one clears them and reports through the recorded dialogs. The window starts in
 * Persian, so tests that compare English text switch the language first.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length_window_gui.h"
#include "Beam/anchorage_table_reading.h"
#include "catalog/window_registry_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/typing_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::OverlapBarSplices::OverlapLengthGUI;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Fills the fields needed for equal diameters, enough to open the Calculate button. The two
// larger/smaller diameter fields are left empty on purpose.
void type_example(OverlapLengthGUI& w) {
  type_fields(w, {{"fy", "420"}, {"db", "20"}, {"fc", "25"}, {"Ld", "800"}, {"Lcd", "400"}});
}

// Asks isHidden and not isVisible, because a widget inside a window that was never shown counts as
// not visible even when nothing has hidden it.
bool diameters_shown(const OverlapLengthGUI& w) {
  return !w.entry("db_large")->isHidden() && !w.entry("db_small")->isHidden() && !w.label("db_large")->isHidden() &&
         !w.label("db_small")->isHidden();
}

// Not the plain opposite of the check above: if a field were hidden but its label left behind,
// both would return false and the test would fail either way.
bool diameters_hidden(const OverlapLengthGUI& w) {
  return w.entry("db_large")->isHidden() && w.entry("db_small")->isHidden() && w.label("db_large")->isHidden() &&
         w.label("db_small")->isHidden();
}

}  // namespace

TEST(OverlapLengthWindow, FreshWindow) {
  ASSERT_NE(find_window(u("Beam/06-Bar Splices-Overlap"), u("Overlap-BarSplices9-21-4-2And9-21-4-5")), nullptr);
  OverlapLengthGUI w;
  EXPECT_EQ(w.windowTitle(), u("محاسبه طول پوششی"));
  EXPECT_EQ(w.option("class")->currentText(), u("کلاس A"));
  EXPECT_EQ(w.option("length_type")->currentText(), u("برابر"));
  EXPECT_TRUE(diameters_hidden(w));
  // Before the first calculation the table already has its two rows. Zero rows is the state after
  // a refusal.
  EXPECT_EQ(w.results_table()->rowCount(), 2);
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
}

TEST(OverlapLengthWindow, DifferentDiametersShowAndRequireTheirInputs) {
  OverlapLengthGUI w;
  type_example(w);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  w.option("length_type")->setCurrentIndex(1);
  EXPECT_TRUE(diameters_shown(w));
  // Showing the fields must run the gate again at once, without a further keystroke.
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  type_fields(w, {{"db_large", "25"}});
  EXPECT_FALSE(w.calculate_button()->isEnabled()) << "db_small is empty";
  w.option("length_type")->setCurrentIndex(0);
  EXPECT_TRUE(diameters_hidden(w));
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // Hiding a field keeps its text, so the user finds 25 again on switching back.
  EXPECT_EQ(w.entry("db_large")->text(), "25");
  // fc enters no formula but is required.
  retype(w.entry("fc"), "");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
}

TEST(OverlapLengthWindow, ClassesAndTheMinimumMessages) {
  RecordingDialogs dialogs;
  OverlapLengthGUI w;
  w.language_combo()->setCurrentIndex(1);
  type_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_EQ(column(w, parameter_column), (QStringList{"Lst (Tension)", "Lsc (Compression)"}));
  EXPECT_EQ(column(w, value_column), (QStringList{"800.00", "612.00"})) << "Class A laps 1.0 Ld";
  // Both columns show the final length, as these rows carry no substituted formula.
  EXPECT_EQ(column(w, calculation_column), column(w, value_column));
  EXPECT_EQ(column(w, reference_column), (QStringList{"9-21-4-1-2", "9-21-4-5"}));
  EXPECT_EQ(column(w, message_column), (QStringList{"", ""}));
  w.option("class")->setCurrentIndex(1);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_EQ(cell(w, 0, value_column), "1040.00") << "Class B laps 1.3 Ld";

  // Different diameters below 300 mm: the minimum applies and each message lands in its row.
  w.option("class")->setCurrentIndex(0);
  w.option("length_type")->setCurrentIndex(1);
  // db is still 20 from the example. The larger bar then needs 200 · 20/20 = 200 mm in tension,
  // and in compression the smaller bar gives 0.071·10·400 = 284, so both laps are raised to 300.
  type_fields(w, {{"fy", "400"}, {"Ld", "200"}, {"Lcd", "200"}, {"db_large", "20"}, {"db_small", "10"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_EQ(column(w, value_column), (QStringList{"300.00", "300.00"}));
  EXPECT_EQ(column(w, message_column), (QStringList{"Lst must be at least 300 mm.", "Lsc must be at least 300 mm."}));
  // Only Lsc at its minimum.
  type_fields(w, {{"Ld", "400"}});
  w.option("class")->setCurrentIndex(1);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // The Class B factor applies to the smaller bar, 1.3·200 = 260, which stays below the 400 of the
  // larger. Applied to the full Ld it would have given 520.
  EXPECT_EQ(column(w, value_column), (QStringList{"400.00", "300.00"}));
  EXPECT_EQ(column(w, message_column), (QStringList{"", "Lsc must be at least 300 mm."}));
  EXPECT_TRUE(dialogs.messages.empty());
}

// Results from an earlier success must not outlive a refusal, or the export would write figures
// that do not belong to the inputs on screen. The test therefore calculates once with success,
// then with 36.5 mm, then with 36 mm to show that the window recovers.
TEST(OverlapLengthWindow, ARefusalAfterASuccessEmptiesTheTableAndDisablesExport) {
  RecordingDialogs dialogs;
  OverlapLengthGUI w;
  w.language_combo()->setCurrentIndex(1);
  type_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_TRUE(w.export_button()->isEnabled());
  type_fields(w, {{"db", "36.5"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].text, "Bar diameter over 36 mm. Use welding or other methods.");
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_FALSE(w.export_button()->isEnabled());
  // The stored results are gone too, not just the visible rows.
  EXPECT_FALSE(w.results_table_data().has_value());
  type_fields(w, {{"db", "36"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // The recorder keeps adding to its list, so a count still at one means that the last click
  // raised no new message.
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(w.export_button()->isEnabled());
}

TEST(OverlapLengthWindow, LanguageSwitchKeepsTheChoicesAndExportReadsBack) {
  RecordingDialogs dialogs;
  OverlapLengthGUI w;
  type_example(w);
  w.option("class")->setCurrentIndex(1);
  w.option("length_type")->setCurrentIndex(1);
  type_fields(w, {{"db_large", "25"}, {"db_small", "16"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // The larger bar governs both laps: 800 · 25/20 = 1000 and 400 · 25/20 = 500.
  ASSERT_EQ(column(w, value_column), (QStringList{"1000.00", "500.00"}));

  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.option("class")->currentText(), "Class B");
  EXPECT_EQ(w.option("length_type")->currentText(), "Different");
  EXPECT_TRUE(diameters_shown(w));
  EXPECT_EQ(w.label("db_small")->text(), "db_small (Smaller Bar Diameter mm):");
  // The table's parameter names follow the new language without another calculation.
  EXPECT_EQ(column(w, parameter_column), (QStringList{"Lst (Tension)", "Lsc (Compression)"}));

  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("laps.xlsx"));
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const auto& rows = book.sheets.at(0).rows;
  // One header row and the two result rows. This is asserted before the cells are indexed.
  ASSERT_EQ(rows.size(), 3u);
  // The header is written in the current language, English, while the rows below keep the language
  // of their calculation.
  EXPECT_EQ(rows[0][0].toString(), "Parameter");
  EXPECT_EQ(rows[0][6].toString(), "Message");
  // The rows as calculated, in Persian.
  EXPECT_EQ(rows[1][0].toString(), u("Lst (کششی)"));
  EXPECT_EQ(rows[1][3].toString(), "1000.00");
  EXPECT_EQ(rows[2][3].toString(), "500.00");
  EXPECT_EQ(rows[2][5].toString(), "9-21-4-5");
}

TEST(OverlapLengthWindow, AnUnreadableNumberPastTheGateShowsItsOwnDescription) {
  RecordingDialogs dialogs;
  OverlapLengthGUI w;
  type_example(w);
  retype(w.entry("Ld"), "abc");
  ASSERT_FALSE(w.calculate_button()->isEnabled());
  // Called directly because a disabled button ignores clicks. This reaches the conversion of the
  // text itself, which must fail with a message naming both the text and the field's label.
  w.calculate_button_pushed();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
  EXPECT_EQ(dialogs.messages[0].text, u("«abc» به عدد تبدیل نمی‌شود (Ld (طول گیرایی کششی mm))"));
  EXPECT_FALSE(w.results_table_data().has_value());
}
