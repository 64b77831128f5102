/*
 * Drives the required-steel window through its widgets, from the gate on the Calculate button to
 * the exported workbook. The fill helpers enter one example per width mode, and the tests press
 * Calculate or switch the language and then compare the table, the buttons and the recorded boxes.
 * The two triggers treat a failure differently: a press just empties the table, while a language
 * switch also shows an error box. A successful switch recalculates, so later checks and exports
 * find the rows in the new language.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "base/texts_literals.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::TShapeAsReq::TSectionRebarCalculationGUI;
using corvalen::texts_literals::u;

namespace {

// Automatic width, edge beam: the rectangular worked example.
void fill_edge_beam(TSectionRebarCalculationGUI& w) {
  // No option is chosen here: the helper relies on the window starting with automatic width and an
  // edge beam.
  type_fields(w, {{"bw", "250"}, {"Sw", "2000"}, {"Ln", "5000"}, {"hf", "100"}, {"d", "400"}, {"fy", "400"},
               {"fc", "25"}, {"Es", "200000"}, {"db", "16"}, {"Mu", "100"}});
}

// Manual width 400 over a 200 web: the T-section worked example.
void fill_manual(TSectionRebarCalculationGUI& w) {
  // The mode is switched before typing, so that be and bw_manual are in use when their text
  // arrives.
  choose(w, "calculation_mode", 1);
  type_fields(w, {{"be", "400"}, {"bw_manual", "200"}, {"hf", "30"}, {"d", "300"}, {"fy", "400"}, {"fc", "25"},
               {"Es", "200000"}, {"db", "16"}, {"Mu", "90"}});
}

}  // namespace

TEST(TShapeAsReqWindow, GateFollowsTheWidthMode) {
  RecordingDialogs dialogs;
  TSectionRebarCalculationGUI w;
  EXPECT_EQ(w.windowTitle(), u("به دست آوردن آرماتور مقطع T شکل"));
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  fill_edge_beam(w);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  choose(w, "calculation_mode", 1);
  // The shared fields are already filled; the two manual widths alone hold the gate shut.
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  type_fields(w, {{"be", "400"}, {"bw_manual", "200"}});
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  w.entry("Ln")->setText("abc");  // hidden in manual mode
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // The text left in Ln while it was hidden counts again as soon as the field is shown.
  choose(w, "calculation_mode", 0);  // now Ln is read
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_EQ(w.entry("be")->text(), "400") << "hidden entries keep their text";
}

TEST(TShapeAsReqWindow, WorkedExamplesThroughTheWindow) {
  RecordingDialogs dialogs;
  TSectionRebarCalculationGUI w;
  fill_edge_beam(w);
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 32);
  EXPECT_EQ(cell(w, row_of(w, "n_rounded"), 3), "4");
  EXPECT_EQ(cell(w, 10, 5), u("9-6-3-3-1, جدول 6-9-1"));
  choose(w, "calculation_mode", 1);
  // The window still holds the first example. fy, fc, Es and db are not retyped because both
  // examples use 400, 25, 200000 and 16.
  type_fields(w, {{"be", "400"}, {"bw_manual", "200"}, {"hf", "30"}, {"d", "300"}, {"Mu", "90"}});
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 34);
  EXPECT_EQ(cell(w, row_of(w, "Aw"), 3), "584.02");
  EXPECT_EQ(cell(w, row_of(w, "n_rounded"), 3), "5");
  EXPECT_TRUE(dialogs.messages.empty()) << "this calculator shows no box for a T-section";
}

TEST(TShapeAsReqWindow, FailedCalculateOnlyEmptiesTheTable) {
  struct Case {
    const char* name;
    const char* key;
    const char* text;
  };
  // Each text is a positive number, so the gate stays open and the calculation itself must fail:
  // 5000 at the root for the full flange, 300 at the root for the web, and 150 because the web is
  // 200 wide.
  const Case cases[] = {{"moment too large for the flange", "Mu", "5000"},
                        {"web cannot carry the rest", "Mu", "300"},
                        {"flange narrower than its web", "be", "150"}};
  for (const Case& c : cases) {
    // A new recorder and window for each case keep one case's messages and rows out of the next.
    RecordingDialogs dialogs;
    TSectionRebarCalculationGUI w;
    fill_manual(w);
    press_calculate(w);
    // The table must be full first, or the 0 rows below would not show that it was emptied.
    ASSERT_EQ(w.results_table()->rowCount(), 34) << c.name;
    type_field(w, c.key, c.text);
    ASSERT_TRUE(w.calculate_button()->isEnabled()) << c.name;
    press_calculate(w);
    EXPECT_EQ(w.results_table()->rowCount(), 0) << c.name;
    EXPECT_FALSE(w.export_button()->isEnabled()) << c.name;
    EXPECT_FALSE(w.results_table_data().has_value()) << c.name;
    EXPECT_TRUE(dialogs.messages.empty()) << c.name;
    // A failure does not shut the gate, so the user can press again.
    EXPECT_TRUE(w.calculate_button()->isEnabled()) << c.name;
  }
}

TEST(TShapeAsReqWindow, LanguageSwitchAfterAManualResultKeepsThatResult) {
  RecordingDialogs dialogs;
  TSectionRebarCalculationGUI w;
  fill_manual(w);
  // Neither option is left at its first item, so a selection lost while the items are retranslated
  // would show up below.
  choose(w, "spiral_mode", 1);
  press_calculate(w);
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.option("calculation_mode")->currentText(), "Manual");
  EXPECT_EQ(w.option("spiral_mode")->currentText(), "Other");
  EXPECT_EQ(w.label("bw_manual")->text(), "Stem Width (bw) (mm):");
  ASSERT_EQ(w.results_table()->rowCount(), 34);
  EXPECT_EQ(cell(w, 8, 1), "Input");
  // The English text inside the row shows that the rows were calculated again, not just given new
  // headers.
  EXPECT_EQ(cell(w, 11, 2), "Section behaves as a T-section (a > hf).");
  EXPECT_EQ(cell(w, row_of(w, "As"), 3), "902.77");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(w.results_table_data()->headers.first(), "Parameter");
}

TEST(TShapeAsReqWindow, LanguageSwitchThatCannotCalculateSaysSo) {
  RecordingDialogs dialogs;
  TSectionRebarCalculationGUI w;
  fill_edge_beam(w);
  press_calculate(w);
  // The gate accepts 5000, so the failure appears only once the switch recalculates.
  type_field(w, "Mu", "5000");
  w.language_combo()->setCurrentIndex(1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].text, "Calculation Error: math domain error");
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_FALSE(w.export_button()->isEnabled());
  // A good value brings the same window back; no new box is added by the press, so the list stays
  // at one.
  type_field(w, "Mu", "100");
  press_calculate(w);
  EXPECT_EQ(w.results_table()->rowCount(), 32);
  EXPECT_EQ(dialogs.messages.size(), 1u) << "a pressed Calculate stays silent";
}

TEST(TShapeAsReqWindow, ExportAfterALanguageSwitchWritesTheNewLanguage) {
  RecordingDialogs dialogs;
  QTemporaryDir dir;
  const QString path = dir.filePath("as.xlsx");
  dialogs.save_answers.push_back(path);
  TSectionRebarCalculationGUI w;
  fill_edge_beam(w);
  press_calculate(w);
  // There is no press after the switch: the switch has already replaced the kept rows with English
  // ones, and the export writes those.
  w.language_combo()->setCurrentIndex(1);
  QTest::mouseClick(w.export_button(), Qt::LeftButton);
  const XlsxBook book = read_xlsx(path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const auto& rows = book.sheets.at(0).rows;
  // A header row and 32 result rows, so be, row 10 in the table, is sheet row 11.
  ASSERT_EQ(rows.size(), 33u);
  EXPECT_EQ(rows[0][0].toString(), "Parameter");
  EXPECT_EQ(rows[32][0].toString(), "n_rounded");
  EXPECT_EQ(rows[32][3].toString(), "4");
  EXPECT_EQ(rows[11][1].toString(),
            "be = bw + min(Sw/2, Ln/12, 6*hf) for Edge, bw + 2*min(Sw/2, Ln/8, 8*hf) for Interior");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(TShapeAsReqWindow, RegisteredForItsCatalogEntry) {
  const WindowFactory* factory = find_window("Beam/02-Mn-Simple/TShape", "TShape-As-req");
  ASSERT_NE(factory, nullptr);
  // The factory hands over a plain pointer; unique_ptr takes ownership and deletes the window when
  // the test ends.
  std::unique_ptr<QMainWindow> w((*factory)());
  EXPECT_NE(dynamic_cast<TSectionRebarCalculationGUI*>(w.get()), nullptr);
}
