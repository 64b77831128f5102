/*
 * Drives the creep window as a user would: types into the fields, presses Calculate, switches the
 * language and exports, then reads the widgets back. The expected texts come from one worked
 * example, so a result can be compared before and after a switch. Calculate opens only when the
 * fields pass the gate, and Export only while there is a result. RecordingDialogs collects the
 * messages and save requests, which lets a test check what was said and also that nothing was. The
 * last test only saves pictures.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col.h"
#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "plot/figure_canvas_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::CreepCol;
using namespace corvalen::testing;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The worked example: f'c 30, fc 12, b = h = 300, L 3000 over the prefilled t 10, t − ti 100, H 70.
const FieldTexts kExample = {{"f_prime_c", "30"}, {"fc_stress", "12"}, {"b_width", "300"},
                             {"h_height", "300"},  {"L_length", "3000"}};
// The value column from top to bottom, one text for each of the thirteen rows. Numbers are written
// alike in both languages, so the same list serves after a switch.
const QStringList kExampleValues = {"30124.7407", "0.0020",    "4.4894e-04", "270000000.0000", "3600000.0000",
                                    "75.0000",    "0.7000",    "0.8666",     "0.9888",         "15147.0609",
                                    "0.0040",     "8.9286e-04", "4.4392e-04"};

bool result_buttons_open(const CreepCalculatorGUI& w) { return w.export_button()->isEnabled(); }

bool result_buttons_closed(const CreepCalculatorGUI& w) { return !w.export_button()->isEnabled(); }

}  // namespace

// The window opens with thirteen rows that hold no items yet; QTableWidget returns a null item for
// a cell that was never filled. Three fields are prefilled and five are empty, which is why
// Calculate starts closed.
TEST(CreepWindow, StartsPersianWithItsDefaultsAndThirteenEmptyRows) {
  CreepCalculatorGUI w;
  EXPECT_EQ(w.windowTitle(), u("محاسبه ضریب خزش و کرنش بتن"));
  EXPECT_EQ(w.tab_widget()->tabText(0), u("ورودی\u200cها"));
  // The current language is the first item of the combo box; after a switch the two items change
  // places.
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{u("فارسی"), "English"}));
  EXPECT_EQ(header_texts(w), (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}));
  EXPECT_EQ(w.results_table()->rowCount(), 13);
  EXPECT_EQ(w.results_table()->item(0, 0), nullptr);
  EXPECT_EQ(w.label("t_load_duration")->text(), u("مدت زمان بارگذاری بلند مدت (t-ti) (روز):"));
  EXPECT_EQ(w.entry("t_load_age")->text(), "10");
  EXPECT_EQ(w.entry("t_load_duration")->text(), "100");
  EXPECT_EQ(w.entry("H_humidity")->text(), "70");
  for (const char* key : {"f_prime_c", "fc_stress", "b_width", "h_height", "L_length"})
    EXPECT_EQ(w.entry(key)->text(), "") << key;
  EXPECT_EQ(w.guide_image(), nullptr);
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_TRUE(result_buttons_closed(w));
  EXPECT_EQ(w.layoutDirection(), QApplication::layoutDirection()) << "the form sets no direction of its own";
  EXPECT_NE(find_window("Pre-StressConcrete/01-Creep", "Creep-Col"), nullptr);
}

TEST(CreepWindow, TheGateWantsEveryFieldAPositiveNumber) {
  CreepCalculatorGUI w;
  type_fields(w, kExample);
  // Shows that the gate is open for the valid example. Without this, a button that never opens
  // would pass all the checks in the loop.
  ASSERT_TRUE(w.calculate_button()->isEnabled());
  for (const char* key : {"f_prime_c", "fc_stress", "t_load_age", "t_load_duration", "H_humidity", "b_width",
                          "h_height", "L_length"}) {
    const QString before = w.entry(key)->text();
    for (const char* text : {"0", "-5", "", "abc"}) {
      type_field(w, key, u(text));
      EXPECT_FALSE(w.calculate_button()->isEnabled()) << key << " '" << text << "'";
    }
    // Puts the good text back before the next field is tried; otherwise this bad one would keep
    // the gate closed and hide a fault in the fields that follow.
    type_field(w, key, before);
  }
  type_field(w, "f_prime_c", u("۳۰"));  // Persian digits are numbers
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

// Follows one calculation from the fields to the table and on to the saved workbook. The table is
// checked against fixed texts and the workbook against the table, so the export has to write the
// shown texts and not recompute them in another format.
TEST(CreepWindow, WorkedExampleRowsAndTheirWorkbook) {
  // Declared before the window, so it is destroyed after it and is there for as long as the window
  // can ask for a dialog.
  RecordingDialogs dialogs;
  CreepCalculatorGUI w;
  type_fields(w, kExample);
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 13);
  EXPECT_EQ(column(w, 3), kExampleValues);
  EXPECT_EQ(cell(w, phi_row, 2), "3.5 * 0.700 * 0.867 * (0.997) * (0.762) * (0.613) = 0.989");
  EXPECT_EQ(cell(w, Kc_row, 2), "Kc(75.00, 100.0) = 0.700");
  EXPECT_EQ(row_texts(w.results_table(), V_row),
            (QStringList{u("V (حجم)"), "b * h * L", "300.0 * 300.0 * 3000.0 = 2.70e+08", "270000000.0000", u("mm³")}));
  EXPECT_EQ(cell(w, creep_strain_row, 0), u("کرنش خزشی"));
  EXPECT_TRUE(result_buttons_open(w));
  EXPECT_TRUE(dialogs.messages.empty());

  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("creep.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& rows = book.sheets[0].rows;
  // One heading row and thirteen result rows; this is why table row r is compared with sheet row r
  // + 1 below.
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(cell_texts(rows[0]), (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}));
  for (int r = 0; r < 13; ++r) EXPECT_EQ(cell_texts(rows[r + 1]), row_texts(w.results_table(), r)) << r;
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].title, "Save Excel File");
  // The directory argument of the save dialog carries the suggested file name.
  EXPECT_EQ(dialogs.save_requests[0].directory, "Creep_Calculation.xlsx");
  EXPECT_EQ(dialogs.save_requests[0].filter, "Excel Files (*.xlsx)");
  EXPECT_TRUE(dialogs.messages.empty());  // no message on success
}

// A failure is a box in the window's language and an empty table: nothing is kept or exported.
TEST(CreepWindow, FailuresEmptyTheTableAndSayWhyInTheWindowsLanguage) {
  // The fields are typed over the worked example, so each case lists only what it changes. All of
  // them are positive numbers and pass the gate; it is the calculation that fails. The title and
  // text must be in the language chosen by english.
  struct Case {
    const char* name;
    FieldTexts fields;
    bool english;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"fc equal to f'c", {{"fc_stress", "30"}}, false, "خطا",
       "خطا در محاسبات: تنش اعمالی (fc) نمی\u200cتواند بیشتر از مقاومت بتن (f'c) باشد!"},
      {"fc above f'c", {{"fc_stress", "31"}}, true, "Error",
       "Calculation Error: Applied stress (fc) cannot be greater than concrete strength (f'c)!"},
      // Sizes whose volume overflows: no cell may show inf.
      {"an overflowing volume", {{"b_width", "1e200"}, {"h_height", "1e200"}, {"L_length", "1e200"}}, true, "Error",
       "Calculation Error: math range error"},
  };
  for (const Case& c : cases) {
    RecordingDialogs dialogs;
    CreepCalculatorGUI w;
    // Switching before the first calculation computes nothing, so the only message recorded later
    // is the one from the failure.
    if (c.english) switch_language(w, Language::en);
    type_fields(w, kExample);
    press_calculate(w);
    // Makes sure there is a result to lose; without it the empty table at the end would prove
    // nothing.
    ASSERT_TRUE(w.results_table_data().has_value()) << c.name;
    type_fields(w, c.fields);
    press_calculate(w);
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical) << c.name;
    EXPECT_EQ(dialogs.messages[0].title, u(c.title)) << c.name;
    EXPECT_EQ(dialogs.messages[0].text, u(c.text)) << c.name;
    // A failure leaves no rows at all, unlike the start, where thirteen empty ones are shown.
    EXPECT_EQ(w.results_table()->rowCount(), 0) << c.name;
    EXPECT_FALSE(w.results_table_data().has_value()) << c.name;
    EXPECT_TRUE(result_buttons_closed(w)) << c.name;
  }
}

// After a switch the labels, headings and row names are English, the values are unchanged and the
// export stays open. The kept result must change as well as the widgets, which the check of its
// headers covers. Switching back has to restore the Persian names.
TEST(CreepWindow, LanguageSwitchRelabelsAndCalculatesAgainInEnglish) {
  RecordingDialogs dialogs;
  CreepCalculatorGUI w;
  type_fields(w, kExample);
  press_calculate(w);
  switch_language(w, Language::en);
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{"English", u("فارسی")}));
  EXPECT_EQ(w.language_combo()->currentIndex(), 0);
  EXPECT_EQ(w.windowTitle(), "Concrete Creep & Strain Calculator");
  EXPECT_EQ(w.tab_widget()->tabText(0), "Inputs");
  EXPECT_EQ(w.label("f_prime_c")->text(), "Concrete Strength (f'c) (MPa):");
  EXPECT_EQ(w.label("L_length")->text(), "Column Length (L) (mm):");
  EXPECT_EQ(w.calculate_button()->text(), "Calculate");
  EXPECT_EQ(w.export_button()->text(), "Export to Excel");
  EXPECT_EQ(w.results_label()->text(), "Results:");
  EXPECT_EQ(w.language_label()->text(), "Language:");
  EXPECT_EQ(header_texts(w), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}));
  EXPECT_EQ(column(w, 0).front(), "Ect (Instantaneous Modulus)");
  EXPECT_EQ(column(w, 0).back(), "Creep Strain");
  EXPECT_EQ(column(w, 3), kExampleValues);
  EXPECT_EQ(w.results_table_data()->headers.front(), "Parameter");
  EXPECT_TRUE(result_buttons_open(w));
  EXPECT_TRUE(dialogs.messages.empty());

  // The current language's own item changes nothing; the other switches back.
  w.change_language(0);
  EXPECT_EQ(w.language(), Language::en);
  switch_language(w, Language::fa);
  EXPECT_EQ(w.language(), Language::fa);
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{u("فارسی"), "English"}));
  EXPECT_EQ(cell(w, 0, 0), u("Ect (مدول الاستیسیته آنی)"));
}

// Filled fields alone are no reason to calculate. Without an earlier result, the switch leaves the
// thirteen empty rows and the closed export as they were, although the gate is open.
TEST(CreepWindow, SwitchBeforeAnyCalculationCalculatesNothing) {
  RecordingDialogs dialogs;
  CreepCalculatorGUI w;
  type_fields(w, kExample);
  switch_language(w, Language::en);
  EXPECT_EQ(w.results_table()->rowCount(), 13);
  EXPECT_EQ(w.results_table()->item(0, 0), nullptr);
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_TRUE(result_buttons_closed(w));
  EXPECT_TRUE(dialogs.messages.empty());
}

// A switch calculates again from the fields as they stand only when they pass the gate; a field
// spoiled since keeps the good result, worded again in the new language.
TEST(CreepWindow, LanguageSwitchNeverGivesGoodResultsAwayForInvalidFields) {
  struct Case {
    const char* name;
    const char* b;
    const char* expected_V;  // after the switch
  };
  // The first four widths fail the gate, so the volume stays 300 * 300 * 3000 = 270000000. The
  // last one passes and is calculated anew: 400 * 300 * 3000 = 360000000.
  const Case cases[] = {{"a width of 0", "0", "270000000.0000"},
                        {"a negative width", "-300", "270000000.0000"},
                        {"an emptied width", "", "270000000.0000"},
                        {"a letter", "3x", "270000000.0000"},
                        {"an edited valid width", "400", "360000000.0000"}};
  for (const Case& c : cases) {
    RecordingDialogs dialogs;
    CreepCalculatorGUI w;
    type_fields(w, kExample);
    press_calculate(w);
    type_field(w, "b_width", u(c.b));
    switch_language(w, Language::en);
    EXPECT_TRUE(dialogs.messages.empty()) << c.name;
    ASSERT_EQ(w.results_table()->rowCount(), 13) << c.name;
    // The name must be English in the kept rows too; a switch that merely skipped the calculation
    // would leave the Persian one.
    EXPECT_EQ(cell(w, V_row, 0), "V (Volume)") << c.name;
    EXPECT_EQ(cell(w, V_row, 3), c.expected_V) << c.name;
    EXPECT_EQ(w.results_table_data()->headers.front(), "Parameter") << c.name;
  }
}

TEST(CreepWindow, RenderAfterTheWorkedExample) {
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  RecordingDialogs dialogs;
  const LauncherDirection launcher;  // on the smallest screen
  {
    // The inner block ends the window while launcher and dialogs still exist.
    CreepCalculatorGUI w;
    w.resize(1366, 720);
    w.show();
    type_fields(w, kExample);
    press_calculate(w);
    // Lets the pending layout and paint events run, so the picture shows the filled table.
    QApplication::processEvents();
    w.grab().save(folder + "/creep_fa.png");
    switch_language(w, Language::en);
    QApplication::processEvents();
    w.grab().save(folder + "/creep_en.png");
  }
}
