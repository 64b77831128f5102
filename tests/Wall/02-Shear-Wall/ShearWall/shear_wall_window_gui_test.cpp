/*
 * Drives the shear wall window the way a user does: fields are typed, Calculate is pressed or the
 * language switched, and then the table cells, their colours, the buttons and the message boxes
 * are read back. Exported workbooks are opened again and compared with the table. RecordingDialogs
 * collects the messages and save requests, so a test can also show that none appeared. A variant
 * wall lists only the fields that differ, so it has to be typed after the full one.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Wall/02-Shear-Wall/ShearWall/shear_wall.h"
#include "Wall/02-Shear-Wall/ShearWall/shear_wall_window_gui.h"
#include "base/texts_literals.h"
#include "catalog/window_registry_gui.h"
#include "frame/guide_picture_gui.h"
#include "frame/results_table_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::ShearWall;
using namespace corvalen::testing;
using corvalen::texts_literals::u;

namespace {

// The worked wall: Lw 3000, hw 6000, h 200, fc 30, fy 400, Vu 500, ds 10, db 12, db_border 20 (Es
// prefilled 200000).
const FieldTexts kWall = {{"lw", "3000"}, {"hw", "6000"}, {"h", "200"}, {"fc", "30"},  {"fy", "400"},
                          {"vu", "500"},  {"ds", "10"},   {"db", "12"}, {"db_border", "20"}};
// A long, slender wall whose boundary moment the section cannot develop.
const FieldTexts kNoRoot = {{"lw", "2000"}, {"hw", "9000"}, {"h", "150"}, {"fc", "25"}, {"vu", "600"},
                            {"db_border", "16"}};
// A wall 100 mm long: both spacing limits are 20 mm, under the 25 mm step.
const FieldTexts kNarrow = {{"lw", "100"}, {"vu", "10"}};

// Turns a Row into the table's row number. Workbook rows are one further down, because the header
// comes first.
int row(Row r) { return static_cast<int>(r); }

// The rows painted red with white text, every cell of them.
std::vector<int> red_rows(const ShearWallDesignGUI& w) {
  // Filled from top to bottom, so a test must list its expected rows in table order.
  std::vector<int> out;
  const QTableWidget* table = w.results_table();
  for (int r = 0; r < table->rowCount(); ++r) {
    int red = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* item = table->item(r, c);
      if (item && item->background().color() == QColor(Qt::red) && item->foreground().color() == QColor(Qt::white))
        ++red;
    }
    // A row must be painted whole or not at all. A cell without an item counts as not red, so a
    // gap in a red row fails here too. An empty table passes and gives an empty list.
    EXPECT_TRUE(red == 0 || red == table->columnCount()) << "row " << r << " is partly red";
    if (red) out.push_back(r);
  }
  return out;
}

}  // namespace

// Before any calculation the table already has its 31 rows but no items in them, which is why
// item(0, 0) is null while rowCount is 31. Es is the one field filled in advance, so Calculate
// stays off until the others are typed.
TEST(ShearWallWindow, StartsPersianWithEsPrefilledAndAnEmptyTable) {
  ShearWallDesignGUI w;
  EXPECT_EQ(w.windowTitle(), u("طراحی دیوار برشی"));
  EXPECT_EQ(w.tab_widget()->tabText(0), u("ورودی\u200cها"));
  // The selector lists the current language first, so its order changes with a switch.
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{u("فارسی"), "English"}));
  EXPECT_EQ(w.label("db_border")->text(), u("قطر آرماتور ناحیه مرزی (db_border) (mm):"));
  EXPECT_EQ(w.results_table()->rowCount(), 31);
  EXPECT_EQ(w.results_table()->item(0, 0), nullptr);
  EXPECT_EQ(preferred_width(w.results_table()), 1000);
  EXPECT_EQ(preferred_column_widths(w.results_table()), (std::vector<int>{200, 250, 300, 150, 60}));
  EXPECT_EQ(header_texts(w), (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}));
  EXPECT_EQ(w.entry("es")->text(), "200000");
  EXPECT_EQ(w.entry("lw")->text(), "");
  EXPECT_FALSE(w.guide_image()->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  // The window must also be registered under its folder and name.
  EXPECT_NE(find_window("Wall/02-Shear Wall", "ShearWall"), nullptr);
}

TEST(ShearWallWindow, TheGateWantsEveryInputPositive) {
  ShearWallDesignGUI w;
  type_fields(w, kWall);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // One field is spoiled at a time and then given its old text back. Without that restore, the
  // first bad field would keep the button off and the checks on the later fields would prove
  // nothing.
  for (const char* key : {"lw", "hw", "h", "fc", "fy", "es", "vu", "ds", "db", "db_border"}) {
    const QString before = w.entry(key)->text();
    for (const char* bad : {"0", "-5", "", "abc"}) {
      type_field(w, key, bad);
      EXPECT_FALSE(w.calculate_button()->isEnabled()) << key << " = " << bad;
    }
    type_field(w, key, before);
  }
  // Shows that every restore worked and that the gate opens again once the inputs are good.
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  type_field(w, "vu", u("۵۰۰"));  // Persian digits read as numbers
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

// The worked wall, to the printed digits, with the minimum ratios shown as 0.0025 (mended from
// "0.00"), and its workbook read back.
TEST(ShearWallWindow, WorkedExampleAndItsWorkbook) {
  RecordingDialogs dialogs;
  ShearWallDesignGUI w;
  type_fields(w, kWall);
  press_calculate(w);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->rowCount(), 31);
  // Values are read from column 3. The columns are name, formula, calculation, value and unit,
  // numbered from 0.
  const std::vector<std::pair<Row, const char*>> values = {
      {Row::A_cv, "600000.00"},      {Row::Vn_max, "1626.74"},    {Row::hw_Lw, "2.00"},
      {Row::Alpha, "0.17"},          {Row::Vn_min_check_limit, "209.50"},
      {Row::Rho_t, "2.50e-03"},      {Row::Rho_t_min, "0.0025"},  {Row::Sv_calc, "314.16"},
      {Row::Sv_max_limit, "350.00"}, {Row::Sv, "300.00"},         {Row::Shear_Reinforcement, "Φ10.0 @ 300 (2 legs)"},
      {Row::Rho_l, "2.50e-03"},      {Row::Rho_l_min, "0.0025"},  {Row::Sh_calc, "452.39"},
      {Row::Sh, "350.00"},           {Row::Longitudinal_Reinforcement, "Φ12.0 @ 350 (2 curtains)"},
      {Row::Mu, "3000.00"},          {Row::d, "2550.00"},         {Row::Beta, "0.84"},
      {Row::As, "3451.14"},          {Row::Eps_y, "2.00e-03"},    {Row::As_max, "10189.19"},
      {Row::n, "11.00"},             {Row::Border_Reinforcement, "11xΦ20.0"}};
  for (const auto& [r, value] : values) EXPECT_EQ(cell(w, row(r), 3), u(value)) << cell(w, row(r), 0).toStdString();
  // One whole row is compared to show what is translated: the name and the status are Persian, the
  // formula stays as it is, and a check has an empty unit.
  EXPECT_EQ(row_texts(w.results_table(), row(Row::Max_Shear_Check)),
            (QStringList{u("کنترل حداکثر برش"), "Vu <= Vn_max", u("500.0 <= 1626.74? Vu <= Vn_max. مقطع مناسب است."),
                         u("Vu <= Vn_max. مقطع مناسب است."), ""}));
  EXPECT_EQ(cell(w, row(Row::Rho_t_Check), 3), u("ρt < ρt_min. مقدار ρt به 0.0025 افزایش یافت."));
  EXPECT_EQ(cell(w, row(Row::Beta), 2), u("β = 0.836"));
  EXPECT_EQ(cell(w, row(Row::As_Check), 3), u("As <= As_max. مناسب است."));
  EXPECT_TRUE(red_rows(w).empty());
  EXPECT_TRUE(w.export_button()->isEnabled());

  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("wall.xlsx"));
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& rows = book.sheets[0].rows;
  // One header row and 31 result rows, which is why table row r is found at rows[r + 1] below. The
  // count is asserted first because the loop indexes without a check.
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(cell_texts(rows[0]), (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد")}));
  for (int r = 0; r < 31; ++r) EXPECT_EQ(cell_texts(rows[r + 1]), row_texts(w.results_table(), r)) << r;
  EXPECT_EQ(dialogs.save_requests.back().filter, "Excel Files (*.xlsx)");
}

// Each case's red rows and the cells it shows "inf" in on purpose (the non-finite guard lets a
// positive infinity through where the design has no finite value).
TEST(ShearWallWindow, FailedChecksAreRedAndInfinityIsShownWhereNoValueExists) {
  // over holds the fields typed on top of the worked wall, red the rows expected in red, and
  // values the texts expected in the value column.
  struct Case {
    const char* name;
    FieldTexts over;
    std::vector<int> red;
    std::vector<std::pair<Row, const char*>> values;
  };
  const char* inadequate = "فاصله کمتر از 25 mm است. مقطع دیوار مناسب نیست!";
  const std::vector<Case> cases = {
      {"low shear, no shear steel", {{"vu", "100"}}, {},
       {{Row::Rho_t, "0.000000"}, {Row::Rho_t_Check, "ρt_calc < 0, ρt = 0"}, {Row::Sv_calc, "inf"},
        {Row::Sv, "350.00"}, {Row::Rho_l_Check, "ρl < ρl_min. مقدار ρl به 0.0025 افزایش یافت."}}},
      {"no real root of the moment", kNoRoot, {row(Row::As_Check)},
       {{Row::As, "inf"}, {Row::n, "inf"}, {Row::Border_Reinforcement, "infxΦ16.0"},
        {Row::As_Check, "As > As_max. هشدار: فولاد مورد نیاز از حداکثر بیشتر است!"}}},
      // Mended: a spacing that rounds to 0 is no bar layout and the wall is inadequate.
      {"spacings that round to 0", kNarrow,
       {row(Row::Shear_Reinforcement), row(Row::Longitudinal_Reinforcement), row(Row::As_Check)},
       {{Row::Sv_max_limit, "20.00"}, {Row::Sv, "0.00"}, {Row::Shear_Reinforcement, inadequate}, {Row::Sh, "0.00"},
        {Row::Longitudinal_Reinforcement, inadequate}}},
  };
  // Each case gets a new window and new dialogs, so no text, colour or message carries over from
  // the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDialogs dialogs;
    ShearWallDesignGUI w;
    type_fields(w, kWall);
    // Must follow the full wall: the low shear case sets vu alone and needs the other fields
    // already filled for Calculate to be enabled.
    type_fields(w, c.over);
    press_calculate(w);
    // A failed check is a result, not an error: the table marks it and no message box opens.
    // Export stays available for the same reason.
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(w.results_table()->rowCount(), 31);
    for (const auto& [r, value] : c.values) EXPECT_EQ(cell(w, row(r), 3), u(value)) << cell(w, row(r), 0).toStdString();
    EXPECT_EQ(red_rows(w), c.red);
    EXPECT_TRUE(w.export_button()->isEnabled());
  }
}

// A shear beyond the upper limit is a finished calculation: three rows, the third red, the rest
// "-", Export on; a later passing wall leaves no red behind.
TEST(ShearWallWindow, ShearBeyondTheLimitIsAFinishedCalculation) {
  RecordingDialogs dialogs;
  ShearWallDesignGUI w;
  type_fields(w, kWall);
  type_field(w, "vu", "2000");
  press_calculate(w);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->rowCount(), 31);
  EXPECT_EQ(cell(w, 2, 3), u("Vu > Vn_max. مقطع دیوار برای این برش مناسب نیست!"));
  // When the design stops here the area prints with one decimal, while a complete design prints
  // 600000.00.
  EXPECT_EQ(cell(w, 0, 3), "600000.0");
  // mid(1) drops the parameter name, which is still shown. The formula, calculation, value and
  // unit cells each hold a dash.
  for (int r = 3; r < 31; ++r) EXPECT_EQ(row_texts(w.results_table(), r).mid(1), (QStringList{"-", "-", "-", "-"})) << r;
  EXPECT_EQ(red_rows(w), std::vector<int>{2});
  EXPECT_TRUE(w.export_button()->isEnabled());
  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("fail.xlsx"));
  ASSERT_EQ(book.sheets[0].rows.size(), 32u);
  // Workbook row 3 is table row 2, the maximum shear check, because row 0 is the header. Its
  // column 3 is the value.
  EXPECT_EQ(book.sheets[0].rows[3][3].toString(), u("Vu > Vn_max. مقطع دیوار برای این برش مناسب نیست!"));

  // The same window is used again, so this shows that the red of the earlier run is cleared.
  type_field(w, "vu", "500");
  press_calculate(w);
  EXPECT_TRUE(red_rows(w).empty());
}

// A switch with results held calculates them again in the new language: names, statuses, headers
// and the red rows; the selector lists the new language first; Export carries it.
TEST(ShearWallWindow, LanguageSwitchCalculatesAgainInTheNewLanguage) {
  RecordingDialogs dialogs;
  ShearWallDesignGUI w;
  type_fields(w, kWall);
  // A wall with a failed check is used so that the switch has a red row to paint again, as well as
  // texts to translate.
  type_fields(w, kNoRoot);
  press_calculate(w);
  // Kept for two comparisons: selected numbers against the English table, and the whole column
  // after switching back.
  const QStringList persian_values = column(w, 3);

  switch_language(w, Language::en);
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(combo_items(w.language_combo()), (QStringList{"English", u("فارسی")}));
  EXPECT_EQ(w.windowTitle(), "Shear Wall Design");
  EXPECT_EQ(w.label("vu")->text(), "Factored Shear Force (Vu) (kN):");
  EXPECT_EQ(w.calculate_button()->text(), "Calculate");
  EXPECT_EQ(w.export_button()->text(), "Export to Excel");
  EXPECT_EQ(w.results_label()->text(), "Results:");
  EXPECT_EQ(w.language_label()->text(), "Language:");
  EXPECT_EQ(header_texts(w), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}));
  EXPECT_EQ(cell(w, row(Row::Max_Shear_Check), 0), "Max Shear Check");
  EXPECT_EQ(cell(w, row(Row::Border_Reinforcement), 0), "Border Reinforcement");
  EXPECT_EQ(cell(w, row(Row::As_Check), 3), "As > As_max. Warning: Required steel exceeds maximum!");
  EXPECT_EQ(red_rows(w), std::vector<int>{row(Row::As_Check)});
  // The numbers are the same in both languages, ρt, ρl and εy in exponent form.
  const QStringList english_values = column(w, 3);
  // Only rows with numbers or bar texts are compared, since the status rows are worded differently
  // in each language.
  for (Row r : {Row::A_cv, Row::Rho_t, Row::Rho_l, Row::Eps_y, Row::As, Row::n, Row::Border_Reinforcement})
    EXPECT_EQ(english_values[row(r)], persian_values[row(r)]);
  EXPECT_TRUE(dialogs.messages.empty());
  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("en.xlsx"));
  EXPECT_EQ(cell_texts(book.sheets[0].rows[0]), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}));
  EXPECT_EQ(book.sheets[0].rows[1 + row(Row::Alpha)][0].toString(), u("α (Alpha)"));

  switch_language(w, Language::fa);
  EXPECT_EQ(w.language(), Language::fa);
  EXPECT_EQ(cell(w, row(Row::Alpha), 0), u("α (آلفا)"));
  // Going to English and back must give the same column, statuses included, so a switch leaves
  // nothing of the other language behind.
  EXPECT_EQ(column(w, 3), persian_values);
}

// The fields hold a complete, valid wall. A switch that calculated whenever the inputs allow it,
// instead of only when results are held, would fill the table and fail here.
TEST(ShearWallWindow, SwitchBeforeAnyCalculationCalculatesNothing) {
  RecordingDialogs dialogs;
  ShearWallDesignGUI w;
  type_fields(w, kWall);
  switch_language(w, Language::en);
  EXPECT_EQ(w.results_table()->rowCount(), 31);
  EXPECT_EQ(w.results_table()->item(0, 0), nullptr);
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_TRUE(dialogs.messages.empty());
}

// Behind the gate a failure is reached by a switch after an input was set to 0 or emptied: the
// box and the error row in the new language, the results dropped, Export off.
TEST(ShearWallWindow, SwitchAfterAnInputWasSpoiledReportsInTheNewLanguage) {
  RecordingDialogs dialogs;
  ShearWallDesignGUI w;
  type_fields(w, kWall);
  press_calculate(w);
  // The results of the last calculation are still held after this edit. That makes the switch
  // calculate again, and it then meets the 0.
  type_field(w, "h", "0");
  switch_language(w, Language::en);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].text, "Calculation Error: Inputs must be positive numbers!");
  // The error row replaces the 31 result rows.
  ASSERT_EQ(w.results_table()->rowCount(), 1);
  EXPECT_EQ(row_texts(w.results_table(), 0), (QStringList{"Error", "", "", "Inputs must be positive numbers!", ""}));
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.export_button()->isEnabled());

  // The failure dropped the held results, so a good calculation is needed before the second switch
  // can calculate again. The window is in English at this point.
  type_field(w, "h", "200");
  press_calculate(w);
  type_field(w, "fc", "");
  switch_language(w, Language::fa);
  // The recorder keeps earlier messages, so the second failure is messages[1].
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, u("خطا"));
  // Only the Persian opening of the message is checked, not the description that follows it.
  EXPECT_TRUE(dialogs.messages[1].text.startsWith(u("خطا در محاسبات: "))) << dialogs.messages[1].text.toStdString();
  EXPECT_EQ(cell(w, 0, 0), u("خطا"));
}

TEST(ShearWallWindow, RenderAfterTheWorkedExample) {
  // Without a render folder the test is skipped. With one it saves pictures for a person to look
  // at and compares nothing itself.
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  RecordingDialogs dialogs;
  // Right to left, as the launcher shows every calculator, on the smallest screen.
  const LauncherDirection launcher;
  ShearWallDesignGUI w;
  w.resize(1366, 720);
  w.show();
  type_fields(w, kWall);
  press_calculate(w);
  // Lets pending layout and paint events run before the window is grabbed, so the picture shows
  // the finished state.
  QApplication::processEvents();
  w.grab().save(folder + "/shear_wall_fa.png");
  switch_language(w, Language::en);
  QApplication::processEvents();
  w.grab().save(folder + "/shear_wall_en.png");
  // A failed check in red: the moment without a real root.
  type_fields(w, kNoRoot);
  // The window is still in English from the switch above, so this picture shows the English texts.
  press_calculate(w);
  // Brings the failed check into the visible part of the table, since grab() captures only what is
  // on view. The item exists only after a calculation has filled the row.
  w.results_table()->scrollToItem(w.results_table()->item(row(Row::As_Check), 0));
  QApplication::processEvents();
  w.grab().save(folder + "/shear_wall_no_root_en.png");
}
