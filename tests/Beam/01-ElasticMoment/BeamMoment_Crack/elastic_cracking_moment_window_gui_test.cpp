/*
 * Drives the cracking moment window as a user would, by typing into its fields, clicking the
 * button and switching the language, and then reads back the table, labels and recorded dialogs.
 * Expected rows come from calling the calculation directly with the same inputs, so these tests
 * cover the window's wiring more than the arithmetic. The window starts in Persian, and index 1 of
 * the language box selects English.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <utility>
#include <vector>

#include "frame/results_table_gui.h"
#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment.h"
#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;
using namespace corvalen::BeamMomentCrack;
using corvalen::testing::FieldTexts;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::row_texts;
using corvalen::testing::type_fields;

namespace {

// Es is left out because a fresh window already holds 200000 in that field.
const FieldTexts kMainExample = {{"b", "300"}, {"h", "500"}, {"d", "450"}, {"As", "1500"}, {"fc", "25"}, {"Mu", "50"}};

}  // namespace

TEST(BeamMomentCrackWindow, FreshWindowHasNoExport) {
  ASSERT_NE(find_window("Beam/01-ElasticMoment", "BeamMoment_Crack"), nullptr);
  ElasticMomentCalcGUI w;
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("محاسبه ممان الاستیک تیر"));
  EXPECT_EQ(w.export_button(), nullptr);
  // Counting the push buttons among all children also rules out an export button that exists but
  // can't be reached through export_button().
  EXPECT_TRUE(w.findChildren<QPushButton*>().size() == 1);  // Calculate alone
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_EQ(w.entry("Es")->text(), "200000");
  // The table has its 13 rows, one for each result, before anything is calculated.
  EXPECT_EQ(w.results_table()->rowCount(), 13);
  EXPECT_EQ(w.results_table()->columnCount(), 5);
  EXPECT_EQ(preferred_width(w.results_table()), 800);
  // The build paints this calculator's guide picture.
  ASSERT_NE(w.guide_image(), nullptr);
  EXPECT_FALSE(w.guide_image()->pixmap(Qt::ReturnByValue).isNull());
}

TEST(BeamMomentCrackWindow, GateCalculateAndLanguageSwitch) {
  // Collects the messages that the window raises, so the test can read them afterwards.
  RecordingDialogs dialogs;
  ElasticMomentCalcGUI w;
  type_fields(w, kMainExample);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // A decimal comma isn't accepted as a number, so this one field is enough to disable the button
  // until a valid value is typed again.
  corvalen::testing::retype(w.entry("Mu"), "1,5");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  corvalen::testing::retype(w.entry("Mu"), "50");

  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
  // Uses Persian because the window hasn't been switched yet when the button is clicked.
  const Outcome<ResultSteps> expected = calculate({300, 500, 450, 1500, 25, 200000, 50}, Language::fa);
  ASSERT_TRUE(expected.ok());
  ASSERT_EQ(w.results_table()->rowCount(), 13);
  // Keeps the rows as shown before the language switch, to be compared with the table afterwards.
  std::vector<QStringList> before;
  for (int r = 0; r < 13; ++r) {
    const ResultRow& e = expected->rows[static_cast<size_t>(r)];
    before.push_back(row_texts(w.results_table(), r));
    EXPECT_EQ(before.back(), (QStringList{e.parameter, e.formula, e.calculation, e.value, e.unit}));
  }
  // Row 11 is M_cr and column 3 is the value, in the column order checked above.
  EXPECT_EQ(row_texts(w.results_table(), 11).at(3), "47.05");

  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.windowTitle(), "Elastic Moment Calculation for Beam");
  EXPECT_EQ(w.label("Mu")->text(), "Applied Moment (Mu) (kN.m):");
  EXPECT_FALSE(w.guide_image()->pixmap(Qt::ReturnByValue).isNull());  // reloaded, still found
  EXPECT_EQ(w.results_table()->horizontalHeaderItem(0)->text(), "Parameter");
  // The switch changes the headers and labels but must leave the computed rows and the typed
  // inputs as they were.
  for (int r = 0; r < 13; ++r) EXPECT_EQ(row_texts(w.results_table(), r), before[static_cast<size_t>(r)]);
  for (const auto& [key, text] : kMainExample) EXPECT_EQ(w.entry(key)->text(), text) << key;
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

TEST(BeamMomentCrackWindow, ZeroTransformedAreaShowsTheErrorRow) {
  RecordingDialogs dialogs;
  ElasticMomentCalcGUI w;
  // Switched first so that the title and messages below can be compared with their English texts.
  w.language_combo()->setCurrentIndex(1);
  // Es has to be typed here, since its preset 200000 would give a non-zero ratio. With 1 the ratio
  // rounds to 0 and the area becomes 100 * 100 - 10000 = 0.
  type_fields(w, {{"b", "100"}, {"h", "100"}, {"d", "50"}, {"As", "10000"}, {"fc", "25"}, {"Es", "1"}, {"Mu", "10"}});
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].text, "Calculation Error: float division by zero");
  // The failure replaces the 13 rows with a single one that carries the message in the value
  // column.
  ASSERT_EQ(w.results_table()->rowCount(), 1);
  EXPECT_EQ(row_texts(w.results_table(), 0), (QStringList{"Error", "", "", "float division by zero", ""}));
  // The error row is for display only and must not count as a result.
  EXPECT_FALSE(w.results_table_data().has_value());
}
