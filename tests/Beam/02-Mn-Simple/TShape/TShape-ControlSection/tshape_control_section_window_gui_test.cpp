/*
 * Drives the effective width window from typed fields to table and workbook. Its table holds five
 * rows from the start, and a language switch changes titles, headers and options but leaves the
 * calculated rows alone, so an export can combine English headers with Persian row texts.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "base/texts_literals.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::TShapeControlSection::TSectionEffectiveWidthGUI;
using corvalen::texts_literals::u;

namespace {
void fill(TSectionEffectiveWidthGUI& w) {
  // beam_type is left alone; tests that do not choose an item get the edge rule.
  type_fields(w, {{"bw", "300"}, {"Sw", "3000"}, {"Ln", "6000"}, {"hf", "100"}});
}
}  // namespace

TEST(TShapeControlSectionWindow, GateAndFiveRows) {
  RecordingDialogs dialogs;
  TSectionEffectiveWidthGUI w;
  EXPECT_EQ(w.results_table()->rowCount(), 5);
  EXPECT_EQ(w.windowTitle(), u("محاسبه عرض موثر مقطع T شکل"));
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  fill(w);
  // Zero is a readable number but not a positive one, so the gate refuses it.
  type_field(w, "hf", "0");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  // Persian digits are read as 100, as the 1800.00 below confirms.
  type_field(w, "hf", u("۱۰۰"));
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  choose(w, "beam_type", 1);
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 5);
  EXPECT_EQ(cell(w, 4, 0), "be");
  EXPECT_EQ(cell(w, 4, 3), "1800.00");
  EXPECT_EQ(cell(w, 4, 5), u("9-6-3-3-1, جدول 6-9-1"));
  EXPECT_TRUE(w.export_button()->isEnabled());
  // Unreadable text blocks the export as well, although a result is still kept.
  type_field(w, "Sw", "abc");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  // An empty field, unlike an unreadable one, leaves the kept result available for export.
  type_field(w, "Sw", "");
  EXPECT_TRUE(w.export_button()->isEnabled());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(TShapeControlSectionWindow, LanguageSwitchRelabelsWithoutCalculating) {
  RecordingDialogs dialogs;
  TSectionEffectiveWidthGUI w;
  fill(w);
  choose(w, "beam_type", 1);
  press_calculate(w);
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.windowTitle(), "Effective Width Calculation for T-Section");
  EXPECT_EQ(w.results_table()->horizontalHeaderItem(5)->text(), "Clause");
  // The row was written before the switch and keeps its Persian text; a recalculation is not what
  // brings the new headers.
  EXPECT_EQ(cell(w, 0, 1), u("ورودی"));
  EXPECT_EQ(cell(w, 4, 3), "1800.00");
  EXPECT_EQ(w.option("beam_type")->currentText(), "Interior");
}

TEST(TShapeControlSectionWindow, ExportHeadsTheKeptRowsInTheCurrentLanguage) {
  RecordingDialogs dialogs;
  QTemporaryDir dir;
  const QString path = dir.filePath("be.xlsx");
  dialogs.save_answers.push_back(path);
  TSectionEffectiveWidthGUI w;
  fill(w);
  press_calculate(w);
  w.language_combo()->setCurrentIndex(1);
  QTest::mouseClick(w.export_button(), Qt::LeftButton);
  const XlsxBook book = read_xlsx(path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const auto& rows = book.sheets.at(0).rows;
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0][0].toString(), "Parameter");
  EXPECT_EQ(rows[0][5].toString(), "Clause");
  EXPECT_EQ(rows[1][1].toString(), u("ورودی"));
  EXPECT_EQ(rows[5][0].toString(), "be");
  // The edge rule gives 300 + min(3000/2, 6000/12, 6*100) = 800.
  EXPECT_EQ(rows[5][3].toString(), "800.00");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(TShapeControlSectionWindow, RegisteredForItsCatalogEntry) {
  const WindowFactory* factory = find_window("Beam/02-Mn-Simple/TShape", "TShape-ControlSection");
  ASSERT_NE(factory, nullptr);
  std::unique_ptr<QMainWindow> w((*factory)());
  // The moment calculator's window class has the same name in another namespace, so the cast tells
  // the two apart.
  EXPECT_NE(dynamic_cast<TSectionEffectiveWidthGUI*>(w.get()), nullptr);
}
