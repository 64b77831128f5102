/*
 * Drives the required-steel window through its real widgets: fields are typed, combo boxes
 * switched and buttons clicked, then the table, the button states and the recorded message boxes
 * are read back. The path under test runs from typed text through the Calculate gate to the result
 * rows, and from the kept rows to an Excel file that is read again. Where a message or save prompt
 * can appear, a RecordingDialogs object stands in for the user; it is declared before the window
 * and so outlives it. Its message list grows during a test, so later checks depend on the presses
 * before them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <utility>
#include <vector>

#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel.h"
#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "base/texts_literals.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::BeamAsReq;
using corvalen::testing::FieldTexts;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::row_texts;
using corvalen::testing::type_fields;
using corvalen::texts_literals::u;

namespace {

// b 250, d 450, fc 25, fy 400, db 16, L 5 and the defaults Es 200000, Φ 0.9.
const FieldTexts kSection = {{"b", "250"}, {"d", "450"}, {"fc", "25"}, {"fy", "400"}, {"db", "16"}, {"L", "5"}};

void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace

TEST(BeamAsReqWindow, FreshWindowShowsTheDirectLoad) {
  ASSERT_NE(find_window("Beam/02-Mn-Simple", "Beam-As_req"), nullptr);
  AsReqCalcGUI w;
  EXPECT_EQ(w.windowTitle(), u("محاسبه آرماتور مورد نیاز تیر"));
  EXPECT_EQ(w.entry("Es")->text(), "200000");
  EXPECT_EQ(w.entry("Phi")->text(), "0.9");
  EXPECT_TRUE(w.input_visible("wu"));
  EXPECT_FALSE(w.input_visible("wD"));
  EXPECT_FALSE(w.input_visible("wL"));
  EXPECT_EQ(w.option("load_method")->currentText(), u("Wu مستقیم"));
  EXPECT_EQ(w.option("member_type")->currentText(), u("دورپیچ"));
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());
  // The 15 rows are there before any calculation, so a row count alone does not prove that results
  // exist; the disabled Export button does tell the two states apart.
  EXPECT_EQ(w.results_table()->rowCount(), 15);
  EXPECT_EQ(w.results_table()->columnCount(), 5);
}

TEST(BeamAsReqWindow, GateFollowsTheLoadMethod) {
  AsReqCalcGUI w;
  type_fields(w, kSection);
  EXPECT_FALSE(w.calculate_button()->isEnabled());  // wu missing
  corvalen::testing::retype(w.entry("wu"), "0");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  corvalen::testing::retype(w.entry("wu"), "40");
  EXPECT_TRUE(w.calculate_button()->isEnabled());

  // Index 1 is the dead and live load method. The switch swaps the visible fields and the gate
  // closes, although wu still holds a valid 40, because only the visible load fields count.
  w.option("load_method")->setCurrentIndex(1);
  EXPECT_FALSE(w.input_visible("wu"));
  EXPECT_TRUE(w.input_visible("wD"));
  EXPECT_FALSE(w.calculate_button()->isEnabled());  // wD and wL empty
  corvalen::testing::retype(w.entry("wD"), "0");
  corvalen::testing::retype(w.entry("wL"), "0");
  EXPECT_TRUE(w.calculate_button()->isEnabled());  // zero loads pass the gate
  // Dead and live loads may be zero but not negative, whereas wu must be above zero: its 0 was
  // refused earlier in this test.
  corvalen::testing::retype(w.entry("wL"), "-1");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  corvalen::testing::retype(w.entry("wL"), "10");
  w.entry("wu")->setText("abc");  // a hidden field is not read
  EXPECT_TRUE(w.calculate_button()->isEnabled());

  w.option("load_method")->setCurrentIndex(0);
  // No text is edited between the switch and this check, so the gate has to run on a change of
  // method as well as on typing.
  EXPECT_FALSE(w.calculate_button()->isEnabled());  // now the visible wu holds abc
  corvalen::testing::retype(w.entry("wu"), "40");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

TEST(BeamAsReqWindow, CalculateFromDeadAndLiveLoads) {
  RecordingDialogs dialogs;
  AsReqCalcGUI w;
  type_fields(w, kSection);
  w.option("load_method")->setCurrentIndex(1);
  type_fields(w, {{"wD", "20"}, {"wL", "10"}});
  press(w.calculate_button());
  EXPECT_TRUE(dialogs.messages.empty());
  Inputs in;
  in.b = 250, in.d = 450, in.fc = 25, in.fy = 400, in.Es = 200000, in.Phi = 0.9, in.db = 16, in.L = 5;
  in.wD = 20, in.wL = 10;
  in.member_type = MemberType::spiral;
  in.load_method = LoadMethod::from_dead_and_live;
  // The window starts in Persian, so the reference rows are calculated in Persian too. wu is left
  // unset because this load method takes its load from wD and wL.
  const Outcome<ResultSteps> expected = calculate(in, Language::fa);
  ASSERT_TRUE(expected.ok());
  ASSERT_EQ(w.results_table()->rowCount(), 15);
  for (int r = 0; r < 15; ++r) {
    const ResultRow& e = expected->rows[static_cast<size_t>(r)];
    EXPECT_EQ(row_texts(w.results_table(), r), (QStringList{e.parameter, e.formula, e.calculation, e.value, e.unit}));
  }
  // Fixed figures catch an error that the window and calculate() would share. The factored load is
  // 1.2 * 20 + 1.6 * 10 = 40.00. Over 5 m that gives 40 * 5² / 8 = 125 kN.m, which needs 829.12
  // mm²; one 16 mm bar has 201.06 mm², so 4.12 bars round up to 5.
  EXPECT_EQ(row_texts(w.results_table(), 0).at(3), "40.00");
  EXPECT_EQ(row_texts(w.results_table(), 14).at(3), "5");
  EXPECT_TRUE(w.export_button()->isEnabled());
}

TEST(BeamAsReqWindow, WarningsErrorsAndTheirOrder) {
  RecordingDialogs dialogs;
  AsReqCalcGUI w;
  type_fields(w, kSection);

  // Φ 0.85: the mismatch warning, then the rows are shown and kept.
  type_fields(w, {{"wu", "40"}, {"Phi", "0.85"}});
  press(w.calculate_button());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::warning);
  EXPECT_EQ(dialogs.messages[0].title, u("هشدار"));
  EXPECT_EQ(dialogs.messages[0].text, u("هشدار: Φ جدید با Φ ورودی متفاوت است! تجدید نظر کنید."));
  ASSERT_EQ(w.results_table()->rowCount(), 15);
  // Row 12 holds the calculated Φ of 0.90, not the typed 0.85; this difference is what raises the
  // warning, and it does not stop the calculation.
  EXPECT_EQ(row_texts(w.results_table(), 12).at(3), "0.90");
  EXPECT_TRUE(w.export_button()->isEnabled());

  // ρ reaches ρ_max: the warning alone, an empty table, Export off.
  type_fields(w, {{"wu", "100"}, {"Phi", "0.9"}});
  press(w.calculate_button());
  // Phi is back at 0.9, so the mismatch warning cannot mix in. A load of 100 gives 312.5 kN.m and
  // a ρ of about 0.0215, above the ρ_max of about 0.0169.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].kind, MessageKind::warning);
  EXPECT_EQ(dialogs.messages[1].text, u("هشدار: ρ >= ρ_max! تجدید نظر کنید."));
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  // The rows kept from the previous calculation go as well, so Export cannot write figures that
  // the table no longer shows.
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.export_button()->isEnabled());

  // A negative radicand: the error box and the error row.
  corvalen::testing::retype(w.entry("wu"), "155");
  press(w.calculate_button());
  // A load of 155 gives about 484.4 kN.m. The term subtracted from 1 under the root is then about
  // 1.0006, so the radicand is just below zero; slightly smaller loads still end in the ρ_max
  // warning.
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[2].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[2].title, u("خطا"));
  EXPECT_EQ(dialogs.messages[2].text, u("خطا در محاسبات: Negative under sqrt, invalid inputs"));
  ASSERT_EQ(w.results_table()->rowCount(), 1);
  EXPECT_EQ(row_texts(w.results_table(), 0),
            (QStringList{u("خطا"), "", "", "Negative under sqrt, invalid inputs", ""}));

  // No load at all: no neutral axis; a failure, never an inf in the table.
  w.option("load_method")->setCurrentIndex(1);
  type_fields(w, {{"wD", "0"}, {"wL", "0"}});
  press(w.calculate_button());
  ASSERT_EQ(dialogs.messages.size(), 4u);
  EXPECT_EQ(dialogs.messages[3].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[3].text, u("خطا در محاسبات: تقسیم بر صفر"));
  EXPECT_EQ(row_texts(w.results_table(), 0).at(3), u("تقسیم بر صفر"));
  EXPECT_FALSE(w.export_button()->isEnabled());

  // Valid inputs again refill all 15 rows.
  corvalen::testing::retype(w.entry("wD"), "20");
  corvalen::testing::retype(w.entry("wL"), "10");
  press(w.calculate_button());
  // The count stays at four: a valid calculation after two failures needs no reset and raises no
  // message.
  EXPECT_EQ(dialogs.messages.size(), 4u);
  EXPECT_EQ(w.results_table()->rowCount(), 15);
}

TEST(BeamAsReqWindow, LanguageSwitchKeepsTheChosenMethodAndTheRows) {
  RecordingDialogs dialogs;
  AsReqCalcGUI w;
  type_fields(w, kSection);
  w.option("load_method")->setCurrentIndex(1);
  w.option("member_type")->setCurrentIndex(1);
  type_fields(w, {{"wD", "20"}, {"wL", "10"}});
  press(w.calculate_button());
  std::vector<QStringList> before;
  for (int r = 0; r < 15; ++r) before.push_back(row_texts(w.results_table(), r));

  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.option("load_method")->currentText(), "From wD and wL");
  EXPECT_EQ(w.option("member_type")->currentText(), "Other");
  EXPECT_TRUE(w.input_visible("wD"));
  EXPECT_FALSE(w.input_visible("wu"));
  EXPECT_EQ(w.entry("wD")->text(), "20");
  EXPECT_EQ(w.label("Phi")->text(), u("Strength Reduction Factor (Φ):"));
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // The switch translates labels and choices, but the calculated rows must keep exactly the text
  // they had in Persian.
  for (int r = 0; r < 15; ++r) EXPECT_EQ(row_texts(w.results_table(), r), before[static_cast<size_t>(r)]);

  QTemporaryDir dir;
  const QString path = dir.filePath("as_req.xlsx");
  // The save prompt takes its answer from this queue, so the path has to be there before Export is
  // pressed.
  dialogs.save_answers.push_back(path);
  press(w.export_button());
  EXPECT_TRUE(dialogs.messages.empty());
  const corvalen::testing::XlsxBook book = corvalen::testing::read_xlsx(path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const auto& rows = book.sheets.at(0).rows;
  // One header row and 15 results, so result row r is sheet row r + 1: rows[4] is result row 3,
  // the required steel area. The headers are English here although the calculation was made in
  // Persian.
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(corvalen::testing::cell_texts(rows[0]), (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"}));
  EXPECT_EQ(rows[4][3].toString(), "829.12");
  EXPECT_EQ(rows[15][3].toString(), "5");
}

TEST(BeamAsReqWindow, ExportIntoAnUnwritableFolderIsReported) {
  RecordingDialogs dialogs;
  AsReqCalcGUI w;
  w.language_combo()->setCurrentIndex(1);
  type_fields(w, kSection);
  type_fields(w, {{"wu", "40"}});
  press(w.calculate_button());
  dialogs.save_answers.push_back("/nonexistent-folder/as_req.xlsx");
  press(w.export_button());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_TRUE(dialogs.messages[0].text.startsWith("Could not save file: ")) << dialogs.messages[0].text.toStdString();
  // A failed save must not cost the user the results: they stay kept and Export stays on for
  // another try.
  EXPECT_TRUE(w.export_button()->isEnabled());
  EXPECT_TRUE(w.results_table_data().has_value());
}
