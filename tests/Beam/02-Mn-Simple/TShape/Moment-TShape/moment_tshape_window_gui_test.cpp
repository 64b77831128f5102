/*
 * Drives the T-section moment window through its widgets while a recorder collects message boxes
 * in a list the tests can read. Two fill helpers enter the worked examples, one ending in a
 * rectangular stress block and one in a T-section; the tests then press Calculate or switch
 * language and compare cells, boxes and button states. The window is followed from the empty form
 * to a kept result, a recalculation, an emptied table and an export. Many rows are addressed by
 * position, so adding or moving a result row shifts the indexes and counts used here.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "base/texts_literals.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::MomentTShape::TSectionEffectiveWidthGUI;
using corvalen::texts_literals::u;

namespace {

void fill_common(TSectionEffectiveWidthGUI& w) {
  type_fields(w, {{"d", "500"}, {"fy", "400"}, {"fc", "25"}, {"Es", "200000"}});
}

// Automatic width, interior beam, 4 bars of 20: the rectangular worked example.
void fill_rectangular(TSectionEffectiveWidthGUI& w) {
  fill_common(w);
  // The interior rule gives be = 300 + 2*min(3000/2, 6000/8, 8*100) = 1800. Four bars give As =
  // 1256.64, so a = 1256.64*400 / (0.85*25*1800) = 13.14, well inside hf = 100.
  type_fields(w, {{"bw", "300"}, {"Sw", "3000"}, {"Ln", "6000"}, {"hf", "100"}, {"n", "4"}, {"db", "20"}});
  choose(w, "beam_type", 1);
}

// Manual width 800 over a 300 web, direct As 4000: the T-section worked example.
void fill_manual_t(TSectionEffectiveWidthGUI& w) {
  fill_common(w);
  // Both modes are set before typing, because be and As are hidden in the modes the window starts
  // with.
  choose(w, "calculation_mode", 1);
  choose(w, "rebar_mode", 1);
  // Over the full flange a = 4000*400 / (0.85*25*800) = 94.12, more than hf = 80, which makes this
  // a T-section.
  type_fields(w, {{"be", "800"}, {"bw_manual", "300"}, {"hf", "80"}, {"As", "4000"}});
}

}  // namespace

TEST(MomentTShapeWindow, GateFollowsTheModesAndIgnoresHiddenFields) {
  RecordingDialogs dialogs;
  TSectionEffectiveWidthGUI w;
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_TRUE(w.entry("Es")->text().isEmpty());
  EXPECT_FALSE(w.input_visible("be"));
  EXPECT_FALSE(w.input_visible("As"));
  fill_rectangular(w);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  type_field(w, "Es", "");
  EXPECT_FALSE(w.calculate_button()->isEnabled()) << "Es has no default";
  type_field(w, "Es", "200000");

  choose(w, "calculation_mode", 1);  // manual: be and bw_manual still empty
  EXPECT_TRUE(w.input_visible("be"));
  EXPECT_FALSE(w.input_visible("Sw"));
  EXPECT_FALSE(w.input_visible("beam_type"));
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  type_fields(w, {{"be", "800"}, {"bw_manual", "300"}});
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // setText writes straight into the line edit, since a user could not type into a field that is
  // not shown.
  w.entry("Sw")->setText("abc");  // hidden: neither gated nor read
  EXPECT_TRUE(w.calculate_button()->isEnabled());

  choose(w, "rebar_mode", 1);  // direct As: As empty
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  type_field(w, "As", "4000");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  w.entry("db")->setText("");  // hidden
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // -1 is a readable number, so this checks the sign, not just whether the text can be parsed.
  type_field(w, "As", "-1");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_EQ(w.entry("Sw")->text(), "abc") << "hidden entries keep their text";
}

TEST(MomentTShapeWindow, RectangularResultShowsNoBox) {
  RecordingDialogs dialogs;
  TSectionEffectiveWidthGUI w;
  fill_rectangular(w);
  press_calculate(w);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->rowCount(), 25);
  // Mn = 1256.64*400*(500 - 13.14/2) = 248.02 kN.m, and 0.90 of that is 223.22.
  EXPECT_EQ(cell(w, row_of(w, u("ΦMn")), 3), "223.22");
  EXPECT_EQ(cell(w, row_of(w, u("εs")), 3), "0.094022");
  EXPECT_EQ(cell(w, 10, 5), u("9-6-3-3-1, جدول 6-9-1"));
  EXPECT_EQ(cell(w, 24, 2), u("مقطع عملکرد شبیه به تیر بتنی دارد. - کم فولاد - کشش کنترل"));
  EXPECT_TRUE(w.export_button()->isEnabled());
}

TEST(MomentTShapeWindow, InformationBoxComesBeforeTheTRows) {
  TSectionEffectiveWidthGUI w;
  // The recorder needs the window's table, so here it is built after the window; it is also
  // destroyed first and never outlives the table it points to.
  TableWatchingDialogs dialogs(w.results_table());
  fill_rectangular(w);
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 25);
  // Ten times the bars give a = 131.41, beyond hf = 100. The 25 rectangular rows of the first
  // press are still in the table, so the count taken at the box can tell old rows (25) from new
  // ones (26).
  type_field(w, "n", "40");  // the block now reaches below the flange
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::information);
  EXPECT_EQ(dialogs.messages[0].title, u("اطلاعات"));
  EXPECT_EQ(dialogs.messages[0].text, u("توجه: مقطع عملکرد T شکل دارد (a > hf)."));
  EXPECT_EQ(dialogs.rows_at_message[0], 25) << "the T rows are written after the box";
  EXPECT_EQ(w.results_table()->rowCount(), 26);
  EXPECT_EQ(cell(w, 12, 0), "Asf");
}

TEST(MomentTShapeWindow, LanguageSwitchAfterAManualWidthResultKeepsThatResult) {
  RecordingDialogs dialogs;
  TSectionEffectiveWidthGUI w;
  fill_manual_t(w);
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 24);
  // Index 1 is English. The switch recalculates from the fields in their current modes, so a mode
  // that fell back to its first item while being retranslated would lose the manual example.
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.option("calculation_mode")->currentText(), "Manual");
  EXPECT_EQ(w.option("rebar_mode")->currentText(), "Direct As");
  EXPECT_TRUE(w.input_visible("be"));
  ASSERT_EQ(w.results_table()->rowCount(), 24);
  EXPECT_EQ(cell(w, 0, 1), "Input");
  // The overhangs take Asf = 2125 and give 2125*400*(500 - 80/2) = 391.00 kN.m. The web keeps
  // 1875, with a = 117.65, and gives 1875*400*(500 - 117.65/2) = 330.88 kN.m; together 721.88.
  EXPECT_EQ(cell(w, row_of(w, "Mn"), 3), "721.88");
  EXPECT_EQ(cell(w, 23, 2), u("As = 4000.00, As,min = 525.00 → Minimum steel requirement is met"));
  // The press shows the box once and the switch shows it again in English, so the second entry is
  // the one to check.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, "Information");
  EXPECT_EQ(dialogs.messages[1].text, "Note: Section behaves as a T-section (a > hf).");
  ASSERT_TRUE(w.results_table_data().has_value());
  EXPECT_EQ(w.results_table_data()->headers.first(), "Parameter");
}

TEST(MomentTShapeWindow, LanguageSwitchThatCannotCalculateSaysSo) {
  RecordingDialogs dialogs;
  TSectionEffectiveWidthGUI w;
  fill_rectangular(w);
  press_calculate(w);
  // An empty field shuts the Calculate button, but the language switch calculates without it, so
  // the empty text reaches the reader and is reported.
  type_field(w, "d", "");
  w.language_combo()->setCurrentIndex(1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].text, "Calculation Error: Effective Depth (d) (mm): '' is not a number");
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_FALSE(w.results_table_data().has_value());
}

TEST(MomentTShapeWindow, FlangeNarrowerThanItsWebIsRefused) {
  RecordingDialogs dialogs;
  TSectionEffectiveWidthGUI w;
  fill_manual_t(w);
  press_calculate(w);
  // 250 is a positive number and passes the gate; the comparison with the 300 web belongs to the
  // calculation.
  type_field(w, "be", "250");
  press_calculate(w);
  // The first entry is the T-section box of the successful press, the second the refusal.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[1].text, u("خطا در محاسبات: ورودیها باید اعداد مثبت باشند!"));
  EXPECT_EQ(w.results_table()->rowCount(), 0) << "no error row: the table is emptied";
  EXPECT_FALSE(w.export_button()->isEnabled());
}

TEST(MomentTShapeWindow, ExportWritesTheKeptRows) {
  RecordingDialogs dialogs;
  QTemporaryDir dir;
  const QString path = dir.filePath("mn.xlsx");
  dialogs.save_answers.push_back(path);
  TSectionEffectiveWidthGUI w;
  fill_manual_t(w);
  press_calculate(w);
  QTest::mouseClick(w.export_button(), Qt::LeftButton);
  const XlsxBook book = read_xlsx(path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const auto& rows = book.sheets.at(0).rows;
  // One header row and 24 result rows, so sheet row k + 1 is table row k: Mn at 15 is row 14 in
  // the window.
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0][5].toString(), u("بند"));
  EXPECT_EQ(rows[15][0].toString(), "Mn");
  EXPECT_EQ(rows[15][3].toString(), "721.88");
  EXPECT_EQ(rows[9][5].toString(), u("9-6-3-3-1, جدول 6-9-1"));
}

TEST(MomentTShapeWindow, RegisteredForItsCatalogEntry) {
  const WindowFactory* factory = find_window("Beam/02-Mn-Simple/TShape", "Moment-TShape");
  ASSERT_NE(factory, nullptr);
  std::unique_ptr<QMainWindow> w((*factory)());
  // Another calculator has a window class of the same name in its own namespace, so the cast also
  // catches a registration that builds the wrong one.
  EXPECT_NE(dynamic_cast<TSectionEffectiveWidthGUI*>(w.get()), nullptr);
}
