/*
 * Exercises the Mn window from typed text to table, message boxes and Excel export, in Persian and
 * in English. A calculation fills the table and also keeps a copy of headers and rows; Export
 * writes that copy, so later edits or a language switch do not change what is saved. A stop or a
 * failure discards the copy and turns Export off, while a cancelled or failed save leaves it
 * alone. Message boxes and save prompts go to a RecordingDialogs object, which has to be alive
 * before a button is pressed.
 */
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/results_table_gui.h"
#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple_window_gui.h"
#include "base/data_folder.h"
#include "base/texts_literals.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::MomentSimple;
using corvalen::testing::cell;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::retype;
using corvalen::texts_literals::u;

namespace {

// Fills all seven number fields and leaves the combo boxes alone, so the result also depends on
// the choices already made in the window.
void type_main_example(MnCalcGUI& w) {
  corvalen::testing::type_fields(w, {{"b", "300"}, {"d", "500"}, {"d_bar", "20"}, {"n_bar", "4"}, {"fc", "25"},
                                     {"fy", "400"}, {"Es", "200000"}});
}

}  // namespace

TEST(MomentSimpleWindow, FreshWindow) {
  MnCalcGUI w;
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_EQ(w.entry("Es")->text(), "200000");
  // Es is the only number field with a default; the others start empty, which is why Calculate is
  // off.
  for (const char* key : {"b", "d", "d_bar", "n_bar", "fc", "fy"}) EXPECT_TRUE(w.entry(key)->text().isEmpty()) << key;
  EXPECT_EQ(w.results_table()->rowCount(), 20);
  EXPECT_EQ(w.results_table()->columnCount(), 6);
  EXPECT_EQ(w.windowTitle(), u("محاسبه Mn مطابق ACI و مقررات ملی"));
  EXPECT_EQ(w.option("member_type")->currentText(), u("دورپیچ"));
  EXPECT_EQ(w.option("as_min_check")->currentText(), u("اعمال As_min"));
  EXPECT_EQ(preferred_width(w.results_table()), 850);
}

TEST(MomentSimpleWindow, GateRefusesWhatIsNotAPositiveNumber) {
  RecordingDialogs dialogs;
  MnCalcGUI w;
  type_main_example(w);
  ASSERT_TRUE(w.calculate_button()->isEnabled());
  struct Case {
    const char* text;
    bool calculate;
  };
  // The gate accepts Persian and Arabic digits, surrounding spaces, a sign and exponents. It
  // refuses a comma as decimal mark, and since b is a length, zero and negative numbers as well.
  const Case cases[] = {{"", false},          {"0", false},         {"-1", false},  {"abc", false},
                        {"۳۰۰", true},        {"١٢", true},         {" 12 ", true}, {"1.2e1", true},
                        {"12,5", false},      {"--1", false},       {".", false},   {"+.5", true}};
  for (const Case& c : cases) {
    retype(w.entry("b"), u(c.text));
    EXPECT_EQ(w.calculate_button()->isEnabled(), c.calculate) << c.text;
  }
  // With kept results, Export follows them unless a text is not a number.
  type_main_example(w);
  w.calculate_button()->click();
  ASSERT_TRUE(w.export_button()->isEnabled());
  // Export has a looser rule than Calculate. It writes kept rows, so an empty, zero or negative
  // field does not matter, but a text that cannot be read as a number turns it off. The Arabic
  // decimal mark in the last case counts as unreadable.
  const std::pair<const char*, bool> export_cases[] = {{"", true}, {"0", true}, {"-3", true}, {"abc", false}, {"1٫5", false}};
  for (const auto& [text, exportable] : export_cases) {
    retype(w.entry("fc"), u(text));
    EXPECT_FALSE(w.calculate_button()->isEnabled()) << text;
    EXPECT_EQ(w.export_button()->isEnabled(), exportable) << text;
  }
}

TEST(MomentSimpleWindow, PersianDigitsCalculateLikeWestern) {
  RecordingDialogs dialogs;
  MnCalcGUI w;
  type_main_example(w);
  retype(w.entry("b"), u("۳۰۰"));
  // This 4 is an Arabic-Indic digit while b uses the Persian forms, so two separate Unicode digit
  // ranges are covered in one calculation.
  retype(w.entry("n_bar"), u("٤"));
  w.calculate_button()->click();
  // Φ * Mn = 0.90 * 231.51 = 208.36, the last row and so dependent on nearly everything before it.
  EXPECT_EQ(cell(w, 19, 3), "208.36");
}

TEST(MomentSimpleWindow, CalculateFillsTheTable) {
  RecordingDialogs dialogs;
  MnCalcGUI w;
  type_main_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->rowCount(), 20);
  EXPECT_EQ(cell(w, 0, 0), "As");
  EXPECT_EQ(cell(w, 0, 3), "1256.64");
  EXPECT_EQ(cell(w, 10, 2), "fs = 0.01 * 200000.00");
  EXPECT_EQ(cell(w, 16, 0), u("وضعیت فولاد"));
  EXPECT_EQ(cell(w, 17, 3), u("کشش کنترل"));
  EXPECT_EQ(cell(w, 17, 5), "9-7-4-2");
  EXPECT_EQ(cell(w, 19, 3), "208.36");
  EXPECT_EQ(cell(w, 0, 5), "");
  EXPECT_TRUE(w.export_button()->isEnabled());
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // The kept copy is optional and has a value only after a calculation that produced rows, hence
  // the check before it is read.
  ASSERT_TRUE(w.results_table_data().has_value());
  EXPECT_EQ(w.results_table_data()->headers,
            (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد"), u("بند")}));
  ASSERT_EQ(w.results_table_data()->data.size(), 20u);
  EXPECT_EQ(w.results_table_data()->data[19][3], "208.36");
  // Editing afterwards changes neither the table nor the kept rows.
  retype(w.entry("b"), "400");
  EXPECT_EQ(cell(w, 19, 3), "208.36");
  // Both places are checked because table and kept copy are separate: either one could follow the
  // edit without the other.
  EXPECT_EQ(w.results_table_data()->data[19][3], "208.36");
}

TEST(MomentSimpleWindow, WarningsInTheirOrder) {
  RecordingDialogs dialogs;
  MnCalcGUI w;
  w.language_combo()->setCurrentIndex(1);
  type_main_example(w);
  retype(w.entry("n_bar"), "1");
  w.calculate_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::warning);
  EXPECT_EQ(dialogs.messages[0].title, "Warning");
  EXPECT_EQ(dialogs.messages[0].text, "Warning: As < As_min! As_min has been used instead.");
  // Row 0 still reports the one typed bar, while C and Mn below are worked out with the As_min of
  // 525 mm².
  EXPECT_EQ(cell(w, 0, 3), "314.16");
  EXPECT_EQ(cell(w, 4, 3), "38.75");
  EXPECT_EQ(cell(w, 6, 3), "101.54");

  // Ignoring As_min: no warning, every row on the typed bars.
  dialogs.messages.clear();
  // Index 1 ignores As_min. The choice also holds for the heavy section below, so the ρ > ρb
  // message is the only one that can come up there.
  w.option("as_min_check")->setCurrentIndex(1);
  w.calculate_button()->click();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(cell(w, 4, 3), "23.19");
  EXPECT_EQ(cell(w, 6, 3), "61.59");

  // ρ > ρb: the warning stops the calculation.
  dialogs.messages.clear();
  corvalen::testing::type_fields(w, {{"b", "200"}, {"d", "300"}, {"d_bar", "32"}, {"n_bar", "8"}, {"fc", "20"}});
  // The language is switched before the click, because a warning is worded in the language in
  // force when the calculation runs.
  w.language_combo()->setCurrentIndex(0);
  w.calculate_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, u("هشدار"));
  EXPECT_EQ(dialogs.messages[0].text, u("هشدار: ρ > ρb! بتن به کرنش 0.003 نمیرسد و استفاده از این مقطع مجاز نیست."));
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  // The earlier calculations in this test left kept rows, so an empty copy here shows that the
  // stop discards them and does not merely skip storing new ones.
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_EQ(w.entry("d_bar")->text(), "32");
}

TEST(MomentSimpleWindow, FailureLeavesTheErrorRow) {
  RecordingDialogs dialogs;
  MnCalcGUI w;
  type_main_example(w);
  w.calculate_button()->click();
  ASSERT_TRUE(w.export_button()->isEnabled());
  // Both numbers are positive and pass the gate, but 1e300 * (1e10)² overflows, so only the
  // calculation can refuse them. The successful run before this gives the failure something to
  // clear.
  retype(w.entry("n_bar"), "1e300");
  retype(w.entry("d_bar"), "1e10");
  w.option("member_type")->setCurrentIndex(1);
  w.calculate_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
  EXPECT_EQ(dialogs.messages[0].text, u("خطا در محاسبات: خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"));
  ASSERT_EQ(w.results_table()->rowCount(), 1);
  EXPECT_EQ(cell(w, 0, 0), u("خطا"));
  // The row carries the bare reason in the Value column, while the message box puts a prefix in
  // front of the same words.
  EXPECT_EQ(cell(w, 0, 3), u("خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"));
  for (int c : {1, 2, 4, 5}) EXPECT_EQ(cell(w, 0, c), "") << c;
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.export_button()->isEnabled());
  // The gate looks only at whether the fields hold acceptable numbers, not at the last outcome, so
  // the user can correct a value and try again.
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // Inputs, choices and language stay.
  EXPECT_EQ(w.entry("n_bar")->text(), "1e300");
  EXPECT_EQ(w.option("member_type")->currentIndex(), 1);
  EXPECT_EQ(w.language(), Language::fa);
}

TEST(MomentSimpleWindow, LanguageSwitchKeepsDataAndChoices) {
  RecordingDialogs dialogs;
  MnCalcGUI w;
  type_main_example(w);
  w.option("member_type")->setCurrentIndex(1);
  w.option("as_min_check")->setCurrentIndex(1);
  w.calculate_button()->click();
  // Taken by value, so the comparison after the switch is against the old state and not against
  // the window's own current data.
  const ResultsTableData kept = *w.results_table_data();

  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.windowTitle(), "Mn Calculation per ACI and National Codes");
  EXPECT_EQ(corvalen::testing::header_texts(w), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Clause"}));
  // Parameter names in the first column are translated on the switch, unlike the words in the
  // Calculation and Value columns, which belong to the calculated rows.
  EXPECT_EQ(cell(w, 16, 0), "Steel Status");
  EXPECT_EQ(cell(w, 17, 0), "Control Status");
  EXPECT_EQ(cell(w, 16, 3), u("کم فولاد"));  // status words stay as calculated
  EXPECT_EQ(cell(w, 17, 2), u("کشش کنترل"));
  EXPECT_EQ(w.label("b")->text(), "Section Width (b) (mm):");
  EXPECT_EQ(w.label("member_type")->text(), "Member Type:");
  // The choices made before the switch stand.
  EXPECT_EQ(w.option("member_type")->currentIndex(), 1);
  EXPECT_EQ(w.option("member_type")->currentText(), "Other");
  EXPECT_EQ(w.option("as_min_check")->currentText(), "Ignore As_min");
  EXPECT_EQ(w.entry("b")->text(), "300");
  ASSERT_TRUE(w.results_table_data().has_value());
  // The headers on screen are English by now, but the kept ones stay Persian to match the kept
  // rows; this is what makes an exported sheet consistent.
  EXPECT_EQ(w.results_table_data()->headers, kept.headers);
  EXPECT_EQ(w.results_table_data()->data, kept.data);
  EXPECT_TRUE(w.export_button()->isEnabled());

  w.language_combo()->setCurrentIndex(0);
  EXPECT_EQ(cell(w, 16, 0), u("وضعیت فولاد"));
  EXPECT_EQ(w.option("member_type")->currentText(), u("سایر"));
}

TEST(MomentSimpleWindow, MissingGuidePictureFollowsTheLanguage) {
  QTemporaryDir empty;
  // Set before the window is built, so that its guide picture is looked up in a folder that has
  // none.
  set_app_data_folder(empty.path());
  MnCalcGUI w;
  EXPECT_EQ(w.guide_image()->text(), u("تصویر یافت نشد یا خطا در بارگذاری تصویر."));
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.guide_image()->text(), "Image not found or error loading image.");
  // The data folder setting outlives this window, and the temporary folder is about to be deleted,
  // so later tests need it reset. The checks above use EXPECT, which lets the test reach this line
  // even when one fails.
  set_app_data_folder(QString());
}

TEST(MomentSimpleWindow, GuidePictureIsShownScaledToFit) {
  MnCalcGUI w;
  const QPixmap shown = w.guide_image()->pixmap(Qt::ReturnByValue);
  ASSERT_FALSE(shown.isNull()) << w.guide_image()->text().toStdString();
  EXPECT_LE(shown.width(), 350);
  EXPECT_LE(shown.height(), 250);
  // One side has to reach its limit exactly, or the picture would be smaller than the space
  // allows. A 700 by 400 picture, for example, would become 350 by 200.
  EXPECT_TRUE(shown.width() == 350 || shown.height() == 250);
}

TEST(MomentSimpleWindow, ExportWritesTheKeptRowsReadBackByARealReader) {
  RecordingDialogs dialogs;
  QTemporaryDir folder;
  MnCalcGUI w;
  type_main_example(w);
  w.calculate_button()->click();
  w.language_combo()->setCurrentIndex(1);  // the export keeps the Persian rows and headers
  const QString path = folder.filePath(u("نتایج.xlsx"));
  dialogs.save_answers.push_back(path);
  w.export_button()->click();
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  // The prompt follows the language in force now, English, while the sheet below must still hold
  // the Persian texts of the calculation.
  EXPECT_EQ(dialogs.save_requests[0].title, "Save Excel File");
  EXPECT_EQ(dialogs.save_requests[0].directory, "");
  EXPECT_EQ(dialogs.save_requests[0].filter, "Excel Files (*.xlsx)");
  EXPECT_TRUE(dialogs.messages.empty());

  const corvalen::testing::XlsxBook book = corvalen::testing::read_xlsx(path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& sheet = book.sheets[0];
  EXPECT_EQ(sheet.name, "Sheet1");
  EXPECT_TRUE(sheet.right_to_left);
  // A header row plus 20 results, so result row r is sheet row r + 1; rows[17] and rows[18] are
  // the two status rows.
  ASSERT_EQ(sheet.rows.size(), 21u);
  EXPECT_EQ(corvalen::testing::cell_texts(sheet.rows[0]), (QStringList{u("پارامتر"), u("فرمول"), u("محاسبه"), u("مقدار"), u("واحد"), u("بند")}));
  EXPECT_EQ(sheet.rows[1][0].toString(), "As");
  EXPECT_EQ(sheet.rows[1][3].toString(), "1256.64");  // a text, as shown
  EXPECT_FALSE(sheet.rows[1][5].isValid());           // an empty cell
  EXPECT_EQ(sheet.rows[17][0].toString(), u("وضعیت فولاد"));
  EXPECT_EQ(sheet.rows[18][3].toString(), u("کشش کنترل"));
  EXPECT_EQ(sheet.rows[20][3].toString(), "208.36");
}

TEST(MomentSimpleWindow, CancelledSaveWritesNothing) {
  RecordingDialogs dialogs;
  QTemporaryDir folder;
  MnCalcGUI w;
  type_main_example(w);
  w.calculate_button()->click();
  w.export_button()->click();  // no answer queued: cancelled
  EXPECT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  EXPECT_TRUE(w.export_button()->isEnabled());
}

TEST(MomentSimpleWindow, FailedExportIsReportedAndKeepsTheResults) {
  RecordingDialogs dialogs;
  QTemporaryDir folder;
  QFile blocker(folder.filePath("not-a-folder"));
  // Opening the file for writing creates it. With a plain file where the path expects a folder,
  // the save must fail even for a user who may write anywhere.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  MnCalcGUI w;
  w.language_combo()->setCurrentIndex(1);
  type_main_example(w);
  w.calculate_button()->click();
  const QString path = folder.filePath("not-a-folder/results.xlsx");
  dialogs.save_answers.push_back(path);
  w.export_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_TRUE(dialogs.messages[0].text.startsWith("Could not save file: ")) << dialogs.messages[0].text.toStdString();
  // The rest of the message depends on the cause, so only the prefix and the path are required.
  EXPECT_TRUE(dialogs.messages[0].text.contains(path));
  EXPECT_TRUE(w.results_table_data().has_value());
  EXPECT_TRUE(w.export_button()->isEnabled());
  // A Persian window reports it in Persian.
  w.language_combo()->setCurrentIndex(0);
  // The second export asks for a path again, so it gets its own answer; that it can run at all
  // shows the first failure left Export working.
  dialogs.save_answers.push_back(path);
  w.export_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, u("خطا"));
  EXPECT_TRUE(dialogs.messages[1].text.startsWith(u("خطا در ذخیره فایل: ")));
}

TEST(MomentSimpleWindow, ResultCellsAreAccessibleTableItems) {
  RecordingDialogs dialogs;
  MnCalcGUI w;
  type_main_example(w);
  w.calculate_button()->click();
  // Qt returns null when a widget has no accessible interface, and tableInterface() does so for an
  // object that is not a table, so each step is asserted before the next one uses it.
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(w.results_table());
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  QAccessibleInterface* value = table->tableInterface()->cellAt(0, 3);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->text(QAccessible::Name), "1256.64");
}

// For looking at: the calculated window, Persian right to left as under the launcher.
TEST(MomentSimpleWindow, RenderAfterCalculation) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  RecordingDialogs dialogs;
  // The layout direction belongs to the whole application. The inner block destroys the window
  // before the direction is put back, and without that reset the tests that follow would run right
  // to left.
  QApplication::setLayoutDirection(Qt::RightToLeft);
  {
    MnCalcGUI w;
    type_main_example(w);
    w.calculate_button()->click();
    w.show();
    // Lets pending layout and paint events run, so that the grabbed picture shows the finished
    // window.
    QApplication::processEvents();
    w.grab().save(folder + "/moment_simple_calculated_fa.png");
    w.language_combo()->setCurrentIndex(1);
    QApplication::processEvents();
    // The offscreen platform has no window manager to enforce the longer labels' minimum.
    w.resize(w.size().expandedTo(w.minimumSizeHint()));
    QApplication::processEvents();
    w.grab().save(folder + "/moment_simple_calculated_en.png");
  }
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(MomentSimpleWindow, BothWarningsInOrderThenTheStop) {
  RecordingDialogs dialogs;
  MnCalcGUI w;
  type_main_example(w);
  w.calculate_button()->click();
  ASSERT_TRUE(w.results_table_data().has_value());
  // A fractional bar count passes the gate because it only has to be a positive number. The steel
  // is raised to As_min, and even that exceeds ρb for this weak concrete, so both warnings appear
  // in one press.
  retype(w.entry("n_bar"), "0.001");
  retype(w.entry("fc"), "1");
  retype(w.entry("fy"), "1000");
  w.calculate_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, u("هشدار: As < As_min! مقدار As_min جایگزین شد."));
  EXPECT_EQ(dialogs.messages[1].text, u("هشدار: ρ > ρb! بتن به کرنش 0.003 نمیرسد و استفاده از این مقطع مجاز نیست."));
  for (const auto& m : dialogs.messages) EXPECT_EQ(m.title, u("هشدار"));
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  // The first calculation left kept rows, which the stop has to remove even though another warning
  // came before it.
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.export_button()->isEnabled());
}
