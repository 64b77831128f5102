/*
 * Drives the column footing window as a user would: fields are retyped, buttons clicked, the
 * language switched, and the table, the exported workbook and the plan dialog are read back. A
 * valid set of inputs opens the calculate button; a successful calculation fills the table and
 * opens the view button, and a failed one closes both view and export while the rows stay. A
 * recording object collects the messages, so a test can count them and read their text. Numbers
 * repeat the worked examples of the calculation, here as they reach the screen.
 */
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Fundation/02-Column-Footing/ColumnFooting/column_footing_window_gui.h"
#include "Fundation/02-Column-Footing/ColumnFooting/footing_view_dialog_gui.h"
#include "base/texts_literals.h"
#include "frame/results_table_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"
#include "support/table_frame_driver_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::ColumnFooting;
using corvalen::testing::headers_of;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::retype;
using corvalen::testing::row_named;
using corvalen::texts_literals::u;
using PlanValues = corvalen::ColumnFooting::View;

namespace {

// Column 3 of a row is the value, after parameter, formula and calculation. A parameter that is
// not found gives "<no row>", so a failed comparison tells a missing row from a wrong number.
QString value_of(const QTableWidget* table, const char* parameter) {
  return row_named(table, u(parameter)).value(3, QStringLiteral("<no row>"));
}

// The rows of the section titles, by their place in the table.
const int kSectionRows[] = {0, 6, 18, 23, 28};

}  // namespace

TEST(ColumnFootingWindow, FreshWindowIsReadyWithItsDefaults) {
  ColumnFootingGUI w;
  EXPECT_EQ(w.windowTitle(), u("محاسبه برش پانچ پی ستونی"));
  ASSERT_EQ(w.input_tabs()->count(), 1);
  EXPECT_EQ(w.input_tabs()->tabText(0), u("ورودی\u200cهای طراحی"));
  ASSERT_EQ(w.result_tabs()->count(), 1);
  EXPECT_EQ(w.result_tabs()->tabText(0), u("نتایج محاسبات برشی"));
  EXPECT_EQ(w.entry("qa_kn_m2")->text(), "150");
  EXPECT_EQ(w.entry("hf_m")->text(), "0.45");
  EXPECT_EQ(w.option("col_type")->currentText(), u("میانی (Interior)"));
  // The defaults already pass the input gate, so calculating is possible at once, while export and
  // view stay closed until there is a result to work on.
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_FALSE(w.view_button("view_button")->isEnabled());
  EXPECT_EQ(headers_of(w.table(0)),
            (QStringList{u("پارامتر"), u("فرمول / منطق"), u("محاسبه"), u("مقدار"), u("واحد"), u("پیام")}));
}

TEST(ColumnFootingWindow, GateAsksForPositiveNumbers) {
  ColumnFootingGUI w;
  // The cases run one after another in the same window, so the last one also shows that the button
  // opens again after a run of bad texts.
  const std::pair<const char*, bool> cases[] = {{"0", false}, {"-1", false}, {"", false}, {"abc", false}, {"0.5", true}};
  for (const auto& [text, open] : cases) {
    retype(w.entry("d_m"), u(text));
    EXPECT_EQ(w.calculate_button()->isEnabled(), open) << text;
  }
}

// The defaults, with the punching capacity mended: it takes the size factor λs = 0.913 of
// d = 350 mm and prints it (1186.162 kN, ratio 0.782, where λs = 1.0 would give 1299.375 and
// 0.714).
TEST(ColumnFootingWindow, DefaultsShowTheirRowsUnderSectionTitles) {
  RecordingDialogs dialogs;
  ColumnFootingGUI w;
  w.calculate_button()->click();
  // The defaults fail the area check, but that is a finding in the table and raises no message.
  EXPECT_TRUE(dialogs.messages.empty());
  QTableWidget* table = w.table(0);
  ASSERT_EQ(table->rowCount(), 47);
  const char* titles[] = {"کنترل ابعاد پی (بهره\u200cبرداری)", "برش پانچ (دوطرفه)", "برش یک\u200cطرفه (در جهت طولی پی)",
                          "برش یک\u200cطرفه (در جهت عرضی پی)", "کنترل خمش و آرماتورگذاری"};
  for (int i = 0; i < 5; ++i) {
    const int r = kSectionRows[i];
    EXPECT_EQ(table->item(r, 0)->text(), u(titles[i]));
    // A title is merged over all six columns, while an ordinary row such as row 1 below keeps a
    // span of 1.
    EXPECT_EQ(table->columnSpan(r, 0), 6) << r;
    EXPECT_TRUE(table->item(r, 0)->font().bold());
    EXPECT_EQ(table->item(r, 0)->font().pointSize(), 14);
    EXPECT_EQ(table->item(r, 0)->background().color(), QColor("#4A5568"));
    EXPECT_EQ(table->item(r, 0)->foreground().color(), QColor("#FFFFFF"));
  }
  EXPECT_EQ(table->columnSpan(1, 0), 1);
  EXPECT_EQ(value_of(table, "P_kn"), "800.000");
  EXPECT_EQ(value_of(table, "A_req_m2"), "6.667");
  EXPECT_EQ(value_of(table, "Area_Check"), u("ناکافی است (A_prov < A_req)"));
  EXPECT_EQ(value_of(table, "Vu_punch_kn"), "928.125");
  EXPECT_EQ(row_named(table, "lambda_s")[2], "min(1, sqrt(2 / (1 + 350.0/250))) = 0.913");
  EXPECT_EQ(value_of(table, "phi_Vc_punch_kn"), "1186.162");
  EXPECT_EQ(value_of(table, "Ratio_punch"), "0.782");
  EXPECT_EQ(value_of(table, "Punch_Check"), u("کافی است"));
  EXPECT_EQ(value_of(table, "phi_Vc_1way_long"), "446.250");
  EXPECT_EQ(value_of(table, "As_req_long"), "1467.467");
  EXPECT_EQ(row_named(table, "As_final_long")[5], u("As_min اعمال شد"));
  EXPECT_EQ(value_of(table, "Reinf_Short"), u("9 Φ 16 (S=225 mm)"));
  // The widths follow the column order; the calculation column is the widest because it holds
  // whole substituted formulas.
  EXPECT_EQ(preferred_column_widths(table), (std::vector<int>{200, 280, 400, 120, 100, 150}));
  EXPECT_TRUE(w.view_button("view_button")->isEnabled());
}

TEST(ColumnFootingWindow, EdgeColumnOfALongFooting) {
  RecordingDialogs dialogs;
  ColumnFootingGUI w;
  // Index 1 of the language box is English. It is chosen before the calculation because the result
  // texts take the language in force when the button is clicked.
  w.language_combo()->setCurrentIndex(1);
  corvalen::testing::type_fields(w, {{"footing_l_m", "3.0"}, {"qa_kn_m2", "250"}});
  corvalen::testing::choose(w, "col_type", 1);
  w.calculate_button()->click();
  EXPECT_EQ(value_of(w.table(0), "col_type_str"), "Edge");
  EXPECT_EQ(value_of(w.table(0), "Ratio_punch"), "1.100");
  EXPECT_EQ(value_of(w.table(0), "Punch_Check"), "Not OK (Review required)");
  EXPECT_EQ(value_of(w.table(0), "Reinf_Long"), u("13 Φ 16 (S=225 mm)"));
  EXPECT_EQ(value_of(w.table(0), "Reinf_Short"), u("13 Φ 16 (S=150 mm)"));
}

// The export leaves the five section titles out and keeps every check.
TEST(ColumnFootingWindow, ExportHoldsTheRowsWithoutTheSectionTitles) {
  RecordingDialogs dialogs;
  QTemporaryDir dir;
  ColumnFootingGUI w;
  w.calculate_button()->click();
  // The export goes through the window and is read back from the file, so the sheet name, headers
  // and rows are checked as stored.
  const corvalen::testing::XlsxBook book = corvalen::testing::export_workbook(w, dialogs, dir.filePath("f.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 1u);
  EXPECT_EQ(book.sheets[0].name, u("نتایج محاسبات برشی"));
  ASSERT_EQ(book.sheets[0].rows.size(), 43u);  // the headers and 42 rows
  EXPECT_EQ(corvalen::testing::cell_texts(book.sheets[0].rows[0]), headers_of(w.table(0)));
  QStringList parameters;
  // Row 0 holds the headers, so the parameters start at 1.
  for (size_t r = 1; r < book.sheets[0].rows.size(); ++r) parameters << book.sheets[0].rows[r][0].toString();
  EXPECT_EQ(parameters.first(), "P_kn");
  EXPECT_TRUE(parameters.contains("Punch_Check"));
  // Both the displayed titles and the bare name section_service are looked for, so a title row
  // slipping through in either form is caught.
  for (const char* title : {"section_service", "کنترل ابعاد پی (بهره\u200cبرداری)", "برش پانچ (دوطرفه)"})
    EXPECT_FALSE(parameters.contains(u(title))) << title;

  // The second export follows a language switch with no new calculation: the sheet name and
  // headers must turn English by themselves.
  w.language_combo()->setCurrentIndex(1);
  const corvalen::testing::XlsxBook english = corvalen::testing::export_workbook(w, dialogs, dir.filePath("e.xlsx"));
  ASSERT_TRUE(english.ok);
  EXPECT_EQ(english.sheets[0].name, "Shear Calculation Results");
  EXPECT_EQ(corvalen::testing::cell_texts(english.sheets[0].rows[0]),
            (QStringList{"Parameter", "Formula / Logic", "Calculation", "Value", "Unit", "Message"}));
}

// After a switch all 47 rows stay, the section titles in the language of the calculation.
TEST(ColumnFootingWindow, LanguageSwitchKeepsTheRowsAndTheirSpans) {
  RecordingDialogs dialogs;
  ColumnFootingGUI w;
  // Corner is neither the default nor the first entry, so the switch has to keep the chosen
  // position while it replaces the entry's text.
  corvalen::testing::choose(w, "col_type", 2);
  w.calculate_button()->click();
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.windowTitle(), "Column Footing Punching Shear Calculation");
  EXPECT_EQ(w.option("col_type")->currentText(), "Corner");
  EXPECT_EQ(w.result_tabs()->tabText(0), "Shear Calculation Results");
  ASSERT_EQ(w.table(0)->rowCount(), 47);
  EXPECT_EQ(w.table(0)->item(6, 0)->text(), u("برش پانچ (دوطرفه)"));
  for (int r : kSectionRows) EXPECT_EQ(w.table(0)->columnSpan(r, 0), 6) << r;
  // Headers, tabs and the input list follow the switch, but the cells keep the Persian of the
  // calculation until the next click.
  EXPECT_EQ(value_of(w.table(0), "col_type_str"), u("گوشه"));
  EXPECT_EQ(headers_of(w.table(0))[1], "Formula / Logic");
}

// A section that cannot carry its moment fails the check: the plan's values go with the rows.
TEST(ColumnFootingWindow, FailureDropsThePlanValues) {
  RecordingDialogs dialogs;
  ColumnFootingGUI w;
  w.calculate_button()->click();
  // The payload must be present after the first check, or its absence after the second would prove
  // nothing.
  ASSERT_TRUE(w.kept_payload<TabulatedResult<PlanValues>>().has_value());
  // 0.02 m is positive, so the gate lets it through, but less the 16 mm bar it leaves the long
  // bars a depth of 4 mm for the same moment.
  retype(w.entry("d_m"), "0.02");
  w.calculate_button()->click();
  // One message in total: the successful first calculation added none.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, u("خطا در محاسبات: خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"));
  EXPECT_FALSE(w.kept_payload<TabulatedResult<PlanValues>>().has_value());
  EXPECT_FALSE(w.view_button("view_button")->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_EQ(w.table(0)->rowCount(), 47);  // the tables are not cleared
}

TEST(ColumnFootingWindow, ViewOpensThePlanOfTheLastCheck) {
  RecordingDialogs dialogs;
  ColumnFootingGUI w;
  w.calculate_button()->click();
  const int opened = corvalen::testing::open_view<FootingViewDialog>(w.view_button("view_button"), [&](FootingViewDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), u("نمای پی"));
    EXPECT_EQ(dialog.language(), Language::fa);
    // The expected view is built by hand from the default footing and its 9 + 9 bars, then
    // compared with the dialog's own by what is drawn.
    ColumnFootingView expected(PlanValues{2.0, 2.0, 0.4, 0.4, 9, 9}, Language::fa);
    corvalen::testing::expect_drawn_as(*dialog.view(), expected, "column_footing_view");
  });
  // The checks above sit in a callback that runs when the dialog opens. Without this count, a
  // button that opened nothing would let the test pass.
  EXPECT_EQ(opened, 1);
}

// Persian: the defaults; English: the edge column of a long footing.
TEST(ColumnFootingWindow, Render) {
  if (corvalen::testing::render_folder().isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  RecordingDialogs dialogs;
  ColumnFootingGUI w;
  corvalen::testing::render_in_both_languages(w, "column_footing", [&] {
    // The same window serves both pictures and its fields keep what was typed, so the Persian
    // picture shows the defaults only if it is taken before this branch runs.
    if (w.language() == Language::en) {
      corvalen::testing::type_fields(w, {{"footing_l_m", "3.0"}, {"qa_kn_m2", "250"}});
      corvalen::testing::choose(w, "col_type", 1);
    }
    w.calculate_button()->click();
  });
}
