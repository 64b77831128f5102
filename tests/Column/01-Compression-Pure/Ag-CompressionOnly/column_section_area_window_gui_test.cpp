/*
 * Operates the column area window through its fields, combo boxes and buttons, and checks the
 * table, the messages and the exported workbook. Two stages guard a calculation: the gate switches
 * Calculate off while a field is not a positive number, and the calculation itself refuses what
 * the gate lets through, such as a ratio of 2. Results once calculated outlive a language switch
 * as they are, while headers, captions and later messages follow the new language.
 */
#include "frame/results_table_gui.h"
#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area_window_gui.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../axial_window_driver_gui.h"
#include "catalog/window_registry_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using AgCompressionOnly::ColumnSectionGUI;

namespace {

// Fills all four fields, which opens the gate. The column type is not touched and stays as last
// chosen.
void type_worked_example(ColumnSectionGUI& w, const char* rho_g = "0.02") {
  type_fields(w, {{"fc", "25"}, {"fy", "400"}, {"Pu", "1000"}, {"rho_g", rho_g}});
}

}  // namespace

TEST(ColumnSectionWindow, StartsPersianWithThreeEmptyRowsAndBothButtonsOff) {
  ColumnSectionGUI w;
  EXPECT_NE(find_window("Column/01-Compression-Pure", "Ag-CompressionOnly"), nullptr);
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("محاسبه سطح مقطع ستون"));
  EXPECT_EQ(w.geometry(), QRect(10, 50, 1600, 800));
  // The rows are there before any calculation, so a row count does not show that one has run; the
  // later tests read cell values instead.
  EXPECT_EQ(w.results_table()->rowCount(), 3);
  EXPECT_EQ(header_texts(w), (QStringList{"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد", "ارجاع", "پیام"}));
  EXPECT_EQ(preferred_column_widths(w.results_table()).at(6), 200);  // narrower together where the table is
  EXPECT_EQ(w.option("column_type")->currentText(), QString::fromUtf8("خاموت تنگ (Tied)"));
  EXPECT_EQ(w.label("rho_g")->text(), QString::fromUtf8("ρg (درصد آرماتور):"));
  EXPECT_EQ(w.guide_image(), nullptr);
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
}

// fc 25, fy 400, Pu 1000 kN, ρg 0.02: Ag 66715.59 mm² tied, 54418.99 mm² spiral.
TEST(ColumnSectionWindow, WorkedExamplesToThePrintedDigits) {
  RecordingDialogs dialogs;
  ColumnSectionGUI w;
  w.show();
  type_worked_example(w);
  // The type is the index in the combo box: 0 for tied, 1 for spiral. Both cases run in one
  // window, so the second also shows that new results replace the old ones.
  struct Case {
    int type;
    QStringList values;
    const char* phi_calculation;
  } cases[] = {{0, {"0.65", "0.80", "66715.59"}, "خاموت تنگ (Tied) = 0.65"},
               {1, {"0.75", "0.85", "54418.99"}, "دورپیچ (Spiral) = 0.75"}};
  for (const Case& c : cases) {
    choose(w, "column_type", c.type);
    press_calculate(w);
    EXPECT_EQ(column(w, 3), c.values);
    EXPECT_EQ(cell(w, 0, 2), QString::fromUtf8(c.phi_calculation));
    EXPECT_EQ(column(w, 4), (QStringList{"-", "-", "mm²"}));
    EXPECT_EQ(column(w, 5), (QStringList{"", "", ""}));
  }
  EXPECT_TRUE(w.export_button()->isEnabled());
  EXPECT_TRUE(dialogs.messages.empty());
  render_axial_window(w, "ag_compression_only_fa");
}

// A ρg of 1 or more (a percentage typed for the ratio) is refused alone in its box, in the
// window's language; the rows shown stay, the kept results go.
TEST(ColumnSectionWindow, RatioTypedAsAPercentageIsRefused) {
  RecordingDialogs dialogs;
  ColumnSectionGUI w;
  w.show();
  type_worked_example(w);
  press_calculate(w);
  type_field(w, "rho_g", "2");
  // The gate asks only for a positive number and 2 is one, so the refusal has to come from the
  // calculation.
  ASSERT_TRUE(w.calculate_button()->isEnabled());
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8("خطا"));
  EXPECT_EQ(dialogs.messages[0].text,
            QString::fromUtf8("ρg باید نسبت باشد (0.02 برای 2 درصد)؛ مقدار 1 یا بیشتر پذیرفته نمی\u200cشود."));
  // The area from the ratio 0.02 is still on show, but it no longer matches the inputs, so it can
  // no longer be exported.
  EXPECT_EQ(cell(w, 2, 3), "66715.59");
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_FALSE(w.results_table_data().has_value());

  w.language_combo()->setCurrentIndex(1);
  press_calculate(w);
  // One message for each press and none for the switch: unlike a calculation, changing the
  // language does not report the failure again.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, "Error");
  EXPECT_EQ(dialogs.messages[1].text, "ρg must be a ratio (0.02 for 2 %); a value of 1 or more is not accepted.");
}

TEST(ColumnSectionWindow, GateOverTheFourFields) {
  ColumnSectionGUI w;
  w.show();
  type_worked_example(w);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  press_calculate(w);
  // Each case spoils one field of a calculated window. An empty, zero or negative entry stops
  // Calculate but leaves Export on; text that is no number turns off both.
  struct Case {
    const char* key;
    const char* text;
    bool calculate, export_;
  } cases[] = {{"fc", "", false, true},   {"fy", "0", false, true},     {"Pu", "-10", false, true},
               {"rho_g", "abc", false, false}, {"rho_g", "0.5", true, true}};
  for (const Case& c : cases) {
    type_field(w, c.key, c.text);
    EXPECT_EQ(w.calculate_button()->isEnabled(), c.calculate) << c.key << " = '" << c.text << "'";
    EXPECT_EQ(w.export_button()->isEnabled(), c.export_) << c.key << " = '" << c.text << "'";
    // Mends the field, so that the next case starts with four good values.
    type_worked_example(w);
  }
  // The column type changes run the gate too, and a choice keeps Calculate on.
  choose(w, "column_type", 1);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

// After a switch the numbers stay, and the export heads the earlier rows in the new language.
TEST(ColumnSectionWindow, ExportHeadsTheKeptRowsInTheLanguageShown) {
  RecordingDialogs dialogs;
  QTemporaryDir dir;
  ColumnSectionGUI w;
  w.show();
  type_worked_example(w);
  // Chosen before calculating and while Persian is shown, which is why the kept row below still
  // has the Persian name of the type.
  choose(w, "column_type", 1);
  press_calculate(w);
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.windowTitle(), "Column Section Area Calculation");
  EXPECT_EQ(w.option("column_type")->currentText(), "Spiral");  // the choice is kept
  EXPECT_EQ(cell(w, 2, 3), "54418.99");
  EXPECT_EQ(cell(w, 0, 2), QString::fromUtf8("دورپیچ (Spiral) = 0.75"));  // as calculated
  render_axial_window(w, "ag_compression_only_en");
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("ag.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const auto& rows = book.sheets.at(0).rows;
  // One header row and three results.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(cell_texts(rows[0]), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"}));
  // Compares the first five columns only; reference and message are left out of this check.
  EXPECT_EQ(cell_texts(rows[3]).mid(0, 5),
            (QStringList{"Ag", "Ag = Pu / (α * Φ * (0.85 * fc * (1 - ρg) + fy * ρg))",
                         "1000.00 / (0.85 * 0.75 * (0.85 * 25.00 * (1 - 0.02) + 400.00 * 0.02)) = 54418.99", "54418.99",
                         "mm²"}));
  EXPECT_EQ(dialogs.save_requests.at(0).title, "Save Excel File");
  EXPECT_TRUE(dialogs.messages.empty());
}
