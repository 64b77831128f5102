/*
 * Drives the shrinkage window through its widgets: typing, calculating, switching the language and
 * exporting, with RecordingDialogs collecting the messages and save requests. Its rules differ
 * from those of the creep window in three ways: the table starts without rows, Export is open all
 * the time, and a failed calculation leaves the last good result in place. A language switch
 * calculates again only if the fields pass the gate, and otherwise rewords the rows it has. The
 * tests share one worked example and its value column.
 */
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Pre-StressConcrete/02-Shirnkage/Shirnkage/shirnkage.h"
#include "Pre-StressConcrete/02-Shirnkage/Shirnkage/shirnkage_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::Shirnkage;
using namespace corvalen::testing;

namespace {

// Turns the UTF-8 bytes of a literal into QString, as the Persian texts need.
QString u(const char* s) { return QString::fromUtf8(s); }

// The worked example: a 300 × 500 mm member, 3 m long, over the prefilled t 365 and H 70.
const FieldTexts kExample = {{"b_width", "300"}, {"h_height", "500"}, {"L_length", "3000"}};
// One value for each row, from the volume down to the strain. The texts do not depend on the
// language, so they also serve to show that a switch kept the numbers.
const QStringList kExampleValues = {"4.50e+08", "4.80e+06", "93.75", "0.671", "1.000", "0.9125", "3.1244e-04"};

}  // namespace

TEST(ShrinkageWindow, StartsPersianWithItsDefaultsAndExportOpen) {
  RecordingDialogs dialogs;
  MainWindow w;
  EXPECT_EQ(w.windowTitle(), u("محاسبه کرنش جمع\u200cشدگی (Shrinkage) - روش Collins & Mitchell"));
  EXPECT_EQ(w.tab_widget()->tabText(0), u("ورودی\u200cها"));
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{u("فارسی"), "English"}));
  EXPECT_EQ(header_texts(w), (QStringList{u("پارامتر"), u("فرمول / توضیحات"), u("محاسبه"), u("مقدار"), u("واحد")}));
  EXPECT_EQ(w.label("t_days")->text(), u("مدت زمان خشک شدن (t) (روز):"));
  EXPECT_EQ(w.entry("t_days")->text(), "365");
  EXPECT_EQ(w.entry("H_humidity")->text(), "70");
  for (const char* key : {"b_width", "h_height", "L_length"}) EXPECT_EQ(w.entry(key)->text(), "") << key;
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_FALSE(w.results_table()->verticalHeader()->isVisible());
  EXPECT_TRUE(w.results_table()->alternatingRowColors());
  EXPECT_EQ(w.guide_image(), nullptr);
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_EQ(w.layoutDirection(), QApplication::layoutDirection()) << "the form sets no direction of its own";
  EXPECT_NE(find_window("Pre-StressConcrete/02-Shirnkage", "Shirnkage"), nullptr);

  // Export is open from the start and does nothing before a calculation.
  ASSERT_TRUE(w.export_button()->isEnabled());
  // With no result kept, the click must end before any dialog: neither a save request nor a
  // message is recorded.
  QTest::mouseClick(w.export_button(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.save_requests.empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

// The gate closes Calculate alone. Export depends on the kept result and not on what the fields
// hold now, so it has to stay open for every bad text.
TEST(ShrinkageWindow, TheGateWantsEveryFieldAPositiveNumberAndLeavesExportOpen) {
  MainWindow w;
  type_fields(w, kExample);
  ASSERT_TRUE(w.calculate_button()->isEnabled());
  for (const char* key : {"t_days", "H_humidity", "b_width", "h_height", "L_length"}) {
    const QString before = w.entry(key)->text();
    for (const char* text : {"0", "-1", "", "abc"}) {
      type_field(w, key, u(text));
      EXPECT_FALSE(w.calculate_button()->isEnabled()) << key << " '" << text << "'";
      EXPECT_TRUE(w.export_button()->isEnabled()) << key << " '" << text << "'";
    }
    // Restores the field, so the next one is tested with all the others valid. The check after the
    // loop confirms that the gate opens again.
    type_field(w, key, before);
  }
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

TEST(ShrinkageWindow, WorkedExampleRowsAndTheirWorkbook) {
  RecordingDialogs dialogs;
  MainWindow w;
  type_fields(w, kExample);
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), row_count);
  EXPECT_EQ(column(w, 3), kExampleValues);
  // The time factor reads 0.912 here and 0.9125 in its own row, as the two texts are rounded to
  // different lengths.
  EXPECT_EQ(cell(w, epsilon_sh_row, 2), "0.671 * 1.000 * 0.912 * 0.51 * 0.001");
  EXPECT_EQ(row_texts(w.results_table(), Ks_row),
            (QStringList{u("Ks (ضریب اصلاح اندازه)"), "Func(V/S, t) [Source: chart script Ks]", "get_ks(93.75, 365.0)",
                         "0.671", "-"}));
  EXPECT_TRUE(dialogs.messages.empty());

  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("shrinkage.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const auto& rows = book.sheets.at(0).rows;
  // Seven result rows under one heading row, so table row r is found in sheet row r + 1.
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(cell_texts(rows[0]), header_texts(w));
  for (int r = 0; r < row_count; ++r) EXPECT_EQ(cell_texts(rows[r + 1]), row_texts(w.results_table(), r)) << r;
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].title, "Save Excel");
  // The suggested file name is passed as the directory of the save dialog.
  EXPECT_EQ(dialogs.save_requests[0].directory, "Shrinkage_Calc.xlsx");
  EXPECT_TRUE(dialogs.messages.empty());
}

// The table follows the Part's other edge cases through the window: a humidity between table
// points, saturated air, and a square member on a ratio row of the chart.
TEST(ShrinkageWindow, HumidityAndSizeCases) {
  // Each case names the fields typed over the worked example, the row to look at and the text
  // expected in its value column.
  struct Case {
    FieldTexts fields;
    int row;
    const char* value;
  };
  // At 100 % humidity the strain is 0 because Kh is 0, and 130 % reads the same Kh. The square
  // member has V/S = 200 * 200 / (2 * 400) = 50, which the two last cases check in the Ks row and
  // in the V/S row.
  const Case cases[] = {{{{"H_humidity", "65"}}, Kh_row, "1.070"},
                        {{{"H_humidity", "30"}}, Kh_row, "1.430"},
                        {{{"H_humidity", "100"}}, epsilon_sh_row, "0.0000e+00"},
                        {{{"H_humidity", "130"}}, Kh_row, "0.000"},
                        {{{"b_width", "200"}, {"h_height", "200"}}, Ks_row, "0.907"},
                        {{{"b_width", "200"}, {"h_height", "200"}}, V_S_row, "50.00"}};
  for (const Case& c : cases) {
    RecordingDialogs dialogs;
    MainWindow w;
    type_fields(w, kExample);
    type_fields(w, c.fields);
    press_calculate(w);
    EXPECT_EQ(cell(w, c.row, 3), c.value) << c.fields.front().first << " " << c.fields.front().second;
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

// A failure is the box alone, titled "Error" in both languages: the rows and the kept results of
// the last success stay, and Export still writes them.
TEST(ShrinkageWindow, AFailureKeepsTheLastResults) {
  for (Language language : {Language::fa, Language::en}) {
    RecordingDialogs dialogs;
    MainWindow w;
    // Done before the first calculation, so the switch itself computes nothing and cannot add a
    // message.
    switch_language(w, language);
    type_fields(w, kExample);
    press_calculate(w);
    // Copied before the failing run, to be compared with the table after it.
    const QStringList before = column(w, 3);
    // Sizes whose volume overflows: no cell may show inf.
    type_fields(w, {{"b_width", "1e200"}, {"h_height", "1e200"}, {"L_length", "1e200"}});
    // Each size is a positive number, so the gate lets the press through; the volume of 1e600 then
    // fails in the calculation.
    press_calculate(w);
    ASSERT_EQ(dialogs.messages.size(), 1u) << (language == Language::fa ? "fa" : "en");
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
    EXPECT_EQ(dialogs.messages[0].title, "Error") << (language == Language::fa ? "fa" : "en");
    EXPECT_FALSE(dialogs.messages[0].text.isEmpty());
    EXPECT_FALSE(dialogs.messages[0].text.contains("inf"));
    // Table, kept result and workbook are checked one after the other, because each could be lost
    // while the others survive.
    EXPECT_EQ(column(w, 3), before) << (language == Language::fa ? "fa" : "en");
    EXPECT_TRUE(w.results_table_data().has_value()) << (language == Language::fa ? "fa" : "en");
    QTemporaryDir dir;
    const XlsxBook book = export_workbook(w, dialogs, dir.filePath("kept.xlsx"));
    ASSERT_EQ(book.sheets.at(0).rows.size(), 8u);
    // Sheet row 1 is the volume, below the headings, and cell 3 its value: still that of the 300 ×
    // 500 × 3000 member, not of the sizes now in the fields.
    EXPECT_EQ(book.sheets[0].rows[1][3].toString(), "4.50e+08");
  }
}

// Covers the switch with valid fields: the labels and headings change, and the rows are calculated
// from the fields as they stand. The export that follows must use the new language too, so the
// kept result has to be replaced together with the table.
TEST(ShrinkageWindow, LanguageSwitchRewritesTheRowsInEnglish) {
  RecordingDialogs dialogs;
  MainWindow w;
  type_fields(w, kExample);
  press_calculate(w);
  type_field(w, "L_length", "6000");  // edited since: the switch calculates what the fields hold
  switch_language(w, Language::en);
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{"English", u("فارسی")}));
  EXPECT_EQ(w.windowTitle(), "Shrinkage Strain Calculator - Collins & Mitchell Method");
  EXPECT_EQ(w.label("L_length")->text(), "Member Length (L) (mm):");
  EXPECT_EQ(w.calculate_button()->text(), "Calculate");
  EXPECT_EQ(w.export_button()->text(), "Export to Excel");
  EXPECT_EQ(w.results_label()->text(), "Results:");
  EXPECT_EQ(header_texts(w), (QStringList{"Parameter", "Formula / Description", "Calculation", "Value", "Unit"}));
  ASSERT_EQ(w.results_table()->rowCount(), row_count);
  EXPECT_EQ(column(w, 0), (QStringList{"V (Volume)", "A (Surface Area)", "V/S (Effective Hydraulic Radius)",
                                       "Ks (Size Correction Factor)", "Kh (Humidity Correction Factor)", "Time Factor",
                                       u("ε sh (Shrinkage Strain)")}));
  // 300 * 500 * 6000 = 9.00e+08, twice the volume of the first calculation, which shows that the
  // edited length was used.
  EXPECT_EQ(cell(w, V_row, 3), "9.00e+08");
  EXPECT_EQ(w.results_table_data()->headers.front(), "Parameter");
  EXPECT_TRUE(dialogs.messages.empty());
  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("en.xlsx"));
  EXPECT_EQ(book.sheets.at(0).rows.at(0)[1].toString(), "Formula / Description");
  // Sheet row 7 is the last of the seven results, since row 0 holds the headings.
  EXPECT_EQ(book.sheets[0].rows.at(7)[0].toString(), u("ε sh (Shrinkage Strain)"));
}

// A switch calculates again from the fields as they stand only when they pass the gate; a width
// of 0 or an emptied field keeps the good rows, worded again in the new language, without a box.
TEST(ShrinkageWindow, LanguageSwitchNeverGivesGoodResultsAwayForInvalidFields) {
  // Zero, empty, negative and not a number: four ways to fail the gate. Zero matters most here,
  // because calculate itself accepts a width of 0 and would replace the good rows with a volume of
  // 0.
  for (const char* b : {"0", "", "-300", "x"}) {
    RecordingDialogs dialogs;
    MainWindow w;
    type_fields(w, kExample);
    press_calculate(w);
    type_field(w, "b_width", u(b));
    switch_language(w, Language::en);
    EXPECT_TRUE(dialogs.messages.empty()) << "'" << b << "'";
    ASSERT_EQ(w.results_table()->rowCount(), row_count) << "'" << b << "'";
    EXPECT_EQ(cell(w, V_row, 0), "V (Volume)") << "'" << b << "'";
    // The whole column is compared, so no single row may have been calculated from the spoiled
    // width.
    EXPECT_EQ(column(w, 3), kExampleValues) << "'" << b << "'";
  }
}

TEST(ShrinkageWindow, RenderAfterTheWorkedExample) {
  // Without a folder there is nowhere to save the pictures, and the test counts as skipped, not
  // passed.
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  RecordingDialogs dialogs;
  const LauncherDirection launcher;  // on the smallest screen
  {
    // The block destroys the window before launcher and dialogs go.
    MainWindow w;
    w.resize(1366, 720);
    w.show();
    type_fields(w, kExample);
    press_calculate(w);
    QApplication::processEvents();
    w.grab().save(folder + "/shrinkage_fa.png");
    switch_language(w, Language::en);
    // The switch changes texts and rows; their layout and painting have to be processed before the
    // second picture is taken.
    QApplication::processEvents();
    w.grab().save(folder + "/shrinkage_en.png");
  }
}
