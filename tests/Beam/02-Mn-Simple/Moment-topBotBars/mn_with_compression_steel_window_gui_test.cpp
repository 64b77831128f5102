/*
 * Drives the compression steel window as a user would: fields are typed, buttons clicked, and the
 * table, button states and exported workbook read back. RecordingDialogs stands in for message
 * boxes and the save dialog, so a test can count what was shown and queue a file path in advance.
 * The tests follow one path: valid input enables calculation, a calculation fills the table and
 * enables export, and a failed one clears both. Expected rows come from the same calculate
 * function that the numeric tests check with literals.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <utility>
#include <vector>

#include "frame/results_table_gui.h"
#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel.h"
#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::MomentTopBotBars;
using corvalen::testing::FieldTexts;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::row_texts;
using corvalen::testing::type_fields;

namespace {

// Es is left out because the window starts with 200000 in that field; typing these nine is enough
// to enable calculation.
const FieldTexts kMainExample = {{"b", "300"},  {"d", "500"},        {"d_prime", "60"},    {"d_bar", "25"},
                            {"n_bar", "4"}, {"d_bar_prime", "16"}, {"n_bar_prime", "2"}, {"fc", "25"},
                            {"fy", "400"}};

}  // namespace

TEST(MomentTopBotBarsWindow, RegisteredAndFreshState) {
  const WindowFactory* factory = find_window("Beam/02-Mn-Simple", "Moment-topBotBars");
  ASSERT_NE(factory, nullptr);
  // The factory hands over a bare pointer, and the unique_ptr deletes the window when the test
  // ends.
  std::unique_ptr<QMainWindow> built((*factory)());
  EXPECT_NE(dynamic_cast<MnCalcWithCompressionGUI*>(built.get()), nullptr);
  // The meta-object names the concrete class only if that class declares Q_OBJECT; otherwise Qt
  // would report a base class, even though the cast above succeeds.
  EXPECT_STREQ(built->metaObject()->className(), "corvalen::MomentTopBotBars::MnCalcWithCompressionGUI");

  MnCalcWithCompressionGUI w;
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("محاسبه Mn با آرماتور فشاری"));
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  ASSERT_NE(w.export_button(), nullptr);
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_EQ(w.entry("Es")->text(), "200000");
  EXPECT_TRUE(w.entry("d_prime")->text().isEmpty());
  // The table has its 14 rows before anything is calculated, so this count alone doesn't show that
  // results exist.
  EXPECT_EQ(w.results_table()->rowCount(), 14);
  EXPECT_EQ(w.results_table()->columnCount(), 5);
  EXPECT_EQ(preferred_width(w.results_table()), 800);
  EXPECT_EQ(corvalen::testing::header_texts(w),
            (QStringList{QString::fromUtf8("پارامتر"), QString::fromUtf8("فرمول"), QString::fromUtf8("محاسبه"),
                         QString::fromUtf8("مقدار"), QString::fromUtf8("واحد")}));
  EXPECT_EQ(w.label("d_prime")->text(), QString::fromUtf8("عمق آرماتور فشاری (d') (mm):"));
}

TEST(MomentTopBotBarsWindow, GatingOnEveryInput) {
  // Declared before the window so that it outlives it: locals are destroyed in reverse order.
  RecordingDialogs dialogs;
  MnCalcWithCompressionGUI w;
  type_fields(w, kMainExample);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // Zero, a negative number and an empty field must each block the calculation, starting from a
  // state where all the inputs were valid.
  for (const char* text : {"0", "-3", ""}) {
    corvalen::testing::retype(w.entry("n_bar_prime"), text);
    EXPECT_FALSE(w.calculate_button()->isEnabled()) << text;
  }
  // A Persian digit two counts as a number, so input typed with a Persian keyboard passes the
  // gate.
  corvalen::testing::retype(w.entry("n_bar_prime"), QString::fromUtf8("۲"));
  EXPECT_TRUE(w.calculate_button()->isEnabled());

  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_TRUE(w.export_button()->isEnabled());
  // The two buttons have different rules. A zero is still a number: it blocks calculation but
  // leaves export open. Text that is no number, as in the next step, closes both.
  corvalen::testing::retype(w.entry("fy"), "0");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_TRUE(w.export_button()->isEnabled());  // the kept results stay exportable
  corvalen::testing::retype(w.entry("fy"), "abc");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  corvalen::testing::retype(w.entry("fy"), "400");
  // Export comes back once the field is numeric again, with no new calculation, so the earlier
  // results were kept all along.
  EXPECT_TRUE(w.export_button()->isEnabled());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(MomentTopBotBarsWindow, CalculateFillsTheRowsOfTheComputation) {
  RecordingDialogs dialogs;
  MnCalcWithCompressionGUI w;
  type_fields(w, kMainExample);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  const Inputs in{300, 500, 60, 25, 4, 16, 2, 25, 400, 200000};
  // The window starts in Persian, so the expected rows are computed in that language.
  const Outcome<ResultSteps> expected = calculate(in, Language::fa);
  ASSERT_TRUE(expected.ok());
  const QTableWidget* table = w.results_table();
  ASSERT_EQ(table->rowCount(), 14);
  for (int r = 0; r < 14; ++r) {
    const ResultRow& e = expected->rows[static_cast<size_t>(r)];
    EXPECT_EQ(row_texts(table, r), (QStringList{e.parameter, e.formula, e.calculation, e.value, e.unit}));
  }
  // A fixed number besides the comparison above, which by itself would pass if calculate and the
  // window were wrong together.
  EXPECT_EQ(row_texts(table, 13).at(3), "350.90");
  EXPECT_EQ(row_texts(table, 12).at(3), QString::fromUtf8("تسلیم رخ نداده است"));
  ASSERT_TRUE(w.results_table_data().has_value());
  EXPECT_EQ(w.results_table_data()->data.size(), 14u);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(MomentTopBotBarsWindow, NoValidAShowsTheErrorBoxAndRow) {
  RecordingDialogs dialogs;
  MnCalcWithCompressionGUI w;
  // A successful run comes first, so the test shows that a later failure removes results that were
  // already there.
  type_fields(w, kMainExample);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_TRUE(w.export_button()->isEnabled());

  // The four fields not retyped keep their values (two bars of 16 in compression, fc 25, fy 400).
  // The root is then about 554 mm against a depth of 100, so no a is valid.
  type_fields(w, {{"b", "200"}, {"d", "100"}, {"d_prime", "40"}, {"d_bar", "32"}, {"n_bar", "8"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8("خطا"));
  // The box puts a general prefix before the message, while the table row below shows the bare
  // message in its value column.
  EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("خطا در محاسبات: هیچ مقدار معتبر برای a یافت نشد!"));
  ASSERT_EQ(w.results_table()->rowCount(), 1);
  EXPECT_EQ(row_texts(w.results_table(), 0),
            (QStringList{QString::fromUtf8("خطا"), "", "", QString::fromUtf8("هیچ مقدار معتبر برای a یافت نشد!"), ""}));
  // With no data kept there is nothing to export, which is why the button closes although the
  // typed inputs are still valid numbers.
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_EQ(w.entry("d")->text(), "100");  // inputs stay for correction
}

TEST(MomentTopBotBarsWindow, LanguageSwitchThenExportReadBack) {
  RecordingDialogs dialogs;
  MnCalcWithCompressionGUI w;
  type_fields(w, kMainExample);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // Copied before the language changes, to be compared with the same row afterwards.
  const QStringList persian_yield_row = row_texts(w.results_table(), 12);

  // Index 1 selects English.
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.windowTitle(), "Mn Calculation with Compression Reinforcement");
  EXPECT_EQ(w.label("n_bar_prime")->text(), "Number of Compression Rebars (n_bar'):");
  EXPECT_EQ(corvalen::testing::header_texts(w), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}));
  const QStringList english_yield_row = row_texts(w.results_table(), 12);
  EXPECT_EQ(english_yield_row.at(0), "Yield Status");
  // mid(1) drops the parameter name, the one cell of this row that gets translated. The other four
  // keep the text of the run that produced them, since switching language does not recalculate.
  EXPECT_EQ(english_yield_row.mid(1), persian_yield_row.mid(1));  // calculated in Persian
  for (const auto& [key, text] : kMainExample) EXPECT_EQ(w.entry(key)->text(), text) << key;
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  EXPECT_TRUE(w.export_button()->isEnabled());

  QTemporaryDir dir;
  const QString path = dir.filePath("topbot.xlsx");
  // The answer must be queued before the click, because the save dialog is answered during it.
  dialogs.save_answers.push_back(path);
  QTest::mouseClick(w.export_button(), Qt::LeftButton);
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].title, "Save Excel File");
  EXPECT_EQ(dialogs.save_requests[0].filter, "Excel Files (*.xlsx)");
  EXPECT_TRUE(dialogs.messages.empty());

  const corvalen::testing::XlsxBook book = corvalen::testing::read_xlsx(path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& rows = book.sheets[0].rows;
  // One header row and 14 result rows, so table row r is found at sheet row r + 1.
  ASSERT_EQ(rows.size(), 15u);
  // Headers of the language at the time of export; the rows as calculated (in Persian).
  EXPECT_EQ(corvalen::testing::cell_texts(rows[0]), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}));
  const auto& kept = w.results_table_data()->data;
  // A sheet row may be read back shorter than the table row; a cell beyond its end counts as empty
  // text.
  for (size_t r = 0; r < kept.size(); ++r)
    for (int c = 0; c < kept[r].size(); ++c)
      EXPECT_EQ(rows[r + 1].size() > static_cast<size_t>(c) ? rows[r + 1][static_cast<size_t>(c)].toString() : "",
                kept[r][c]) << "row " << r << " column " << c;
  EXPECT_EQ(rows[13][3].toString(), QString::fromUtf8("تسلیم رخ نداده است"));
  EXPECT_EQ(rows[14][3].toString(), "350.90");
}

TEST(MomentTopBotBarsWindow, CancelledExportWritesNothing) {
  RecordingDialogs dialogs;
  MnCalcWithCompressionGUI w;
  type_fields(w, kMainExample);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // A cancelled save is not an error: one request is recorded, no message appears, and export
  // stays available for another try.
  QTest::mouseClick(w.export_button(), Qt::LeftButton);  // no answer queued: cancelled
  EXPECT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(w.export_button()->isEnabled());
}
