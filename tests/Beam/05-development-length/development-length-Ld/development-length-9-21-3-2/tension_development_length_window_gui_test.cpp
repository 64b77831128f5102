/*
 * Tests the tension development length window through its widgets: typed fields and chosen options
 * open or close the Calculate gate, a click fills the table, and the cells are read back as text.
 * Ktr by formula brings four more required fields, so their visibility and the gate are checked
 * together. Other tests follow the results through a language switch, an export to a workbook and
 * a failed calculation. RecordingDialogs collects the messages and save requests, and most of the
 * windows are never shown on screen.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/results_table_gui.h"
#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length_window_gui.h"
#include "Beam/anchorage_table_reading.h"
#include "catalog/window_registry_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"
#include "support/typing_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::DevelopmentLength_9_21_3_2::DevelopmentLengthGUI;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The fields that count just while ktr_option stands at its second item.
const QStringList kKtrInputs = {"ds", "n_s", "S", "n"};

// With the options left at their first items this gives Ld = 1404.00; the Ktr fields stay empty.
void type_defaults_example(DevelopmentLengthGUI& w) {
  type_fields(w, {{"fy", "400"}, {"db", "20"}, {"fc", "25"}, {"db_space", "100"}, {"db_cover", "40"}});
}

// isHidden is used because isVisible is false for any child of a window that has not been shown.
bool ktr_inputs_shown(const DevelopmentLengthGUI& w) {
  for (const QString& key : kKtrInputs)
    if (w.entry(key)->isHidden() || w.label(key)->isHidden()) return false;
  return true;
}

// Not the negation of ktr_inputs_shown: with some fields shown and others hidden, both return
// false.
bool ktr_inputs_hidden(const DevelopmentLengthGUI& w) {
  for (const QString& key : kKtrInputs)
    if (!w.entry(key)->isHidden() || !w.label(key)->isHidden()) return false;
  return true;
}

}  // namespace

TEST(TensionDevelopmentLengthWindow, FreshWindowIsRegisteredAndLaidOutInTwoPanels) {
  const WindowFactory* factory =
      find_window(u("Beam/05-development length/development length(Ld)"), u("development length-9-21-3-2"));
  ASSERT_NE(factory, nullptr);
  // The factory hands over a raw pointer, so the unique_ptr deletes the window at the end of the
  // test.
  std::unique_ptr<QMainWindow> made((*factory)());
  EXPECT_NE(dynamic_cast<DevelopmentLengthGUI*>(made.get()), nullptr);

  DevelopmentLengthGUI w;
  EXPECT_EQ(w.windowTitle(), u("محاسبه طول مهار"));
  EXPECT_EQ(w.geometry().size(), QSize(1600, 800));
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_EQ(w.guide_image(), nullptr);
  // The ten parameter rows are there before any calculation.
  EXPECT_EQ(w.results_table()->rowCount(), 10);
  EXPECT_EQ(w.results_table()->columnCount(), 7);
  EXPECT_EQ(preferred_width(w.results_table()), 800);
  EXPECT_EQ(w.option("psi_t")->currentText(), u("میلگردهای افقی با حداقل ۳۰۰ mm بتن تازه زیر: ۱.۳"));
  EXPECT_EQ(w.option("ktr_option")->currentText(), u("محافظهکاری (Ktr=۰)"));
  EXPECT_TRUE(ktr_inputs_hidden(w));
  // No field starts with a default text, which is why Calculate is disabled above.
  for (const auto& [key, edit] : w.entries()) EXPECT_TRUE(edit->text().isEmpty()) << key.toStdString();
}

TEST(TensionDevelopmentLengthWindow, KtrToggleShowsAndRequiresItsInputs) {
  DevelopmentLengthGUI w;
  type_defaults_example(w);
  EXPECT_TRUE(w.calculate_button()->isEnabled());

  w.option("ktr_option")->setCurrentIndex(1);
  EXPECT_TRUE(ktr_inputs_shown(w));
  EXPECT_FALSE(w.calculate_button()->isEnabled()) << "the four Ktr inputs are required now";
  // S is left out on purpose, to show that three of the four inputs are not enough.
  type_fields(w, {{"ds", "10"}, {"n_s", "2"}, {"n", "4"}});
  EXPECT_FALSE(w.calculate_button()->isEnabled()) << "S is still empty";
  type_fields(w, {{"S", "150"}});
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // Emptying a required field closes the gate again, so the check is not made just once. S then
  // stays empty for the next step.
  retype(w.entry("S"), "");
  EXPECT_FALSE(w.calculate_button()->isEnabled());

  // Back to the conservative option: S is released without being touched, the texts stay.
  w.option("ktr_option")->setCurrentIndex(0);
  EXPECT_TRUE(ktr_inputs_hidden(w));
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  EXPECT_EQ(w.entry("ds")->text(), "10");
  // A hidden input is not read: "abc" in it does not close the gate.
  retype(w.entry("n"), "abc");
  EXPECT_TRUE(w.calculate_button()->isEnabled());

  // An option list reporting -1 while it is emptied hides them too.
  w.option("ktr_option")->setCurrentIndex(1);
  EXPECT_TRUE(ktr_inputs_shown(w));
  w.option("ktr_option")->setCurrentIndex(-1);
  EXPECT_TRUE(ktr_inputs_hidden(w));
}

TEST(TensionDevelopmentLengthWindow, GateRefusesWhatIsNotAPositiveNumber) {
  DevelopmentLengthGUI w;
  type_defaults_example(w);
  struct Case {
    const char* text;
    bool calculate;
  };
  // Zero and negative numbers are refused although they parse. Persian digits count as a number,
  // but a comma is not taken as a decimal sign.
  const Case cases[] = {{"", false}, {"0", false}, {"-3", false}, {"abc", false}, {"۴۰", true}, {"12,5", false}};
  for (const Case& c : cases) {
    retype(w.entry("db_cover"), u(c.text));
    EXPECT_EQ(w.calculate_button()->isEnabled(), c.calculate) << c.text;
  }
}

TEST(TensionDevelopmentLengthWindow, CalculateFillsTheTenRows) {
  // Created before the window, so it is in place for any message the calculation raises.
  RecordingDialogs dialogs;
  DevelopmentLengthGUI w;
  type_defaults_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->rowCount(), 10);
  EXPECT_EQ(column(w, parameter_column),
            (QStringList{"ψt", "ψe", "ψs", "ψg", "sqrt_fc", "Ktr", "Atr", "Cb", "ratio", "Ld"}));
  // Ktr reads "0" and Atr "-" because the conservative option computes neither. Ld = 1.3 * 1.5 *
  // 0.9 * 400 * 20 / (5 * 2) = 1404.00.
  EXPECT_EQ(column(w, value_column),
            (QStringList{"1.30", "1.50", "1.00", "1.00", "5.00", "0", "-", "40.00", "2.00", "1404.00"}));
  EXPECT_EQ(cell(w, 0, calculation_column), u("میلگردهای افقی با حداقل ۳۰۰ mm بتن تازه زیر: ۱.۳"));
  EXPECT_EQ(column(w, reference_column), QStringList(QVector<QString>(10, "9-21-3-1").toList()));
  EXPECT_EQ(column(w, message_column), QStringList(QVector<QString>(10, "").toList()));
  EXPECT_TRUE(w.export_button()->isEnabled());
}

TEST(TensionDevelopmentLengthWindow, TheMinimumMessageLandsInEveryRow) {
  RecordingDialogs dialogs;
  DevelopmentLengthGUI w;
  // The formula gives about 221 mm: ψs is 0.8, the root of 30 is 5.48 and the ratio 50 / 10 is
  // capped at 2.5. The 300 mm minimum therefore governs.
  type_fields(w, {{"fy", "420"}, {"db", "10"}, {"fc", "30"}, {"db_space", "200"}, {"db_cover", "50"}});
  w.option("psi_t")->setCurrentIndex(1);
  w.option("psi_e")->setCurrentIndex(2);
  w.option("psi_s")->setCurrentIndex(1);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // The Value cell has no decimals when the minimum governs, while the Calculation text keeps
  // "300.00".
  EXPECT_EQ(cell(w, 9, value_column), "300");
  EXPECT_TRUE(cell(w, 9, calculation_column).endsWith("= 300.00, max(300)"));
  EXPECT_EQ(column(w, message_column), QStringList(QVector<QString>(10, u("Ld باید حداقل ۳۰۰ mm باشد.")).toList()));
}

TEST(TensionDevelopmentLengthWindow, LanguageSwitchKeepsTheChoicesAndRelabels) {
  RecordingDialogs dialogs;
  DevelopmentLengthGUI w;
  type_defaults_example(w);
  // Both options leave their first item, so a refill that fell back to index 0 would show up in
  // the checks below.
  w.option("psi_g")->setCurrentIndex(1);
  w.option("ktr_option")->setCurrentIndex(1);
  type_fields(w, {{"ds", "10"}, {"n_s", "2"}, {"S", "150"}, {"n", "4"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // Row 3 is ψg; its 1.15 proves that the second item was used before the language changes.
  ASSERT_EQ(cell(w, 3, value_column), "1.15");

  // Index 1 is English and index 0 Persian.
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.windowTitle(), "Development Length Calculation");
  EXPECT_EQ(w.label("ds")->text(), "ds (Stirrup Diameter mm):");
  EXPECT_EQ(header_texts(w),
            (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"}));
  // The lists are refilled in English and keep their choices, so the Ktr inputs stay shown.
  EXPECT_EQ(w.option("psi_g")->currentText(), "Steel S500, S520: 1.15");
  EXPECT_EQ(w.option("ktr_option")->currentText(), "Calculate with Formula");
  // Three items, not six: the refill replaces the old list instead of adding to it.
  EXPECT_EQ(w.option("psi_e")->count(), 3);
  EXPECT_TRUE(ktr_inputs_shown(w));
  EXPECT_EQ(w.entry("S")->text(), "150");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // The rows keep the language they were calculated in.
  EXPECT_EQ(cell(w, 3, calculation_column), u("فولاد S500, S520: ۱.۱۵"));
  EXPECT_TRUE(w.export_button()->isEnabled());

  // Back to the conservative option, then Persian: hidden again, texts kept.
  w.option("ktr_option")->setCurrentIndex(0);
  w.language_combo()->setCurrentIndex(0);
  EXPECT_TRUE(ktr_inputs_hidden(w));
  EXPECT_EQ(w.option("ktr_option")->currentText(), u("محافظهکاری (Ktr=۰)"));
  EXPECT_EQ(w.entry("ds")->text(), "10");
}

TEST(TensionDevelopmentLengthWindow, ExportAfterALanguageSwitchWritesTheNewHeadersOverTheRows) {
  RecordingDialogs dialogs;
  DevelopmentLengthGUI w;
  type_defaults_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // The switch comes after the calculation, so the sheet should mix English headers with Persian
  // row texts.
  w.language_combo()->setCurrentIndex(1);
  QTemporaryDir dir;
  const QString path = dir.filePath("ld.xlsx");
  const XlsxBook book = export_workbook(w, dialogs, path);
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].filter, "Excel Files (*.xlsx)");
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& rows = book.sheets[0].rows;
  // One header row and ten result rows, so table row n is sheet row n + 1: Ktr is at 6, Atr at 7
  // and Ld at 10.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(cell_texts(rows[0]), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"}));
  EXPECT_EQ(rows[1][calculation_column].toString(), u("میلگردهای افقی با حداقل ۳۰۰ mm بتن تازه زیر: ۱.۳"));
  // Compared as text, so that "0", "-" and "1404.00" are seen to keep the form they have in the
  // table.
  EXPECT_EQ(rows[6][value_column].toString(), "0");
  EXPECT_EQ(rows[7][value_column].toString(), "-");
  EXPECT_EQ(rows[10][value_column].toString(), "1404.00");
  EXPECT_EQ(rows[10][reference_column].toString(), "9-21-3-1");
}

TEST(TensionDevelopmentLengthWindow, AFailureEmptiesTheTableAndDropsTheResults) {
  RecordingDialogs dialogs;
  DevelopmentLengthGUI w;
  type_defaults_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // A good result has to exist first; otherwise the empty table below would prove nothing.
  ASSERT_TRUE(w.export_button()->isEnabled());
  // Both numbers are positive and pass the gate, but their product leaves the range of a double,
  // so the failure arises in the calculation.
  type_fields(w, {{"fy", "1e300"}, {"db", "1e300"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
  EXPECT_EQ(dialogs.messages[0].text, u("خطا در محاسبات: math range error"));
  EXPECT_EQ(w.results_table()->rowCount(), 0) << "no stale rows stay on screen";
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.export_button()->isEnabled());
  // The inputs still satisfy the gate, so the user can correct them and calculate again.
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

// For looking, not asserting: the window after a calculation with the Ktr inputs shown.
TEST(TensionDevelopmentLengthWindow, RenderAfterCalculation) {
  const QString folder = corvalen::testing::render_folder();
  // Skips before the layout direction is touched, so there is nothing to restore on this path.
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  RecordingDialogs dialogs;
  // This setting belongs to the whole application and would reach later tests if it were not put
  // back at the end. The inner block destroys the window before that happens.
  QApplication::setLayoutDirection(Qt::RightToLeft);
  {
    DevelopmentLengthGUI w;
    type_defaults_example(w);
    w.option("ktr_option")->setCurrentIndex(1);
    type_fields(w, {{"ds", "10"}, {"n_s", "2"}, {"S", "150"}, {"n", "4"}});
    w.calculate_button()->click();
    w.show();
    // Lets the pending layout and paint events run, so the picture shows the finished window.
    QApplication::processEvents();
    w.grab().save(folder + "/development_length_calculated_fa.png");
    // The second picture has English labels over rows that were calculated in Persian.
    w.language_combo()->setCurrentIndex(1);
    QApplication::processEvents();
    w.grab().save(folder + "/development_length_calculated_en.png");
  }
  QApplication::setLayoutDirection(Qt::LeftToRight);
}
