/*
 * Exercises the bearing wall window through its widgets, from typed entries to the table, the
 * exported sheet and the section dialog. Calculate stays disabled until the entries pass a gate,
 * and a calculation that succeeds opens the export and view buttons. A language switch relabels
 * the window but does not calculate again, so rows keep the language they were made in. Messages
 * and save requests go to RecordingDialogs, which the tests that need it create before the window.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall_window_gui.h"
#include "Wall/01-Bearing-Wall/BearingWall/wall_section_dialog_gui.h"
#include "base/texts_literals.h"
#include "frame/results_table_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"
#include "support/table_frame_driver_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::BearingWall;
using corvalen::testing::headers_of;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::retype;
using corvalen::testing::row_named;
using corvalen::texts_literals::u;
using SectionValues = corvalen::BearingWall::View;

namespace {

// Lc 3000, Lw 4000, t 200, fc 25, fy 400, P_d 200, P_L 100, K 0.8 (the first item), db 12, ds 10.
void type_example(BearingWallGUI& w) {
  // K is not among the typed fields, so it keeps the combo box's current item. Typing the whole
  // set again also undoes whatever a test did to a single entry.
  corvalen::testing::type_fields(w, {{"Lc", "3000"}, {"Lw", "4000"}, {"t", "200"}, {"fc", "25"}, {"fy", "400"},
                                     {"P_d", "200"}, {"P_L", "100"}, {"db", "12"}, {"ds", "10"}});
}

QString value_of(const QTableWidget* table, const char* parameter) {
  // Column 3 holds the value. A row that is not found yields the marker text in place of an
  // out-of-range read, so the failure message shows what went wrong.
  return row_named(table, u(parameter)).value(3, QStringLiteral("<no row>"));
}

}  // namespace

TEST(BearingWallWindow, FreshWindowHoldsItsFieldsInOneBox) {
  BearingWallGUI w;
  EXPECT_EQ(w.windowTitle(), u("طراحی دیوار باربر"));
  // Both tab widgets are absent because this window has a single group of inputs and a single
  // table; the entries sit directly in the box.
  EXPECT_EQ(w.input_tabs(), nullptr);
  EXPECT_EQ(w.result_tabs(), nullptr);
  EXPECT_NE(w.findChild<QWidget*>("inputBox"), nullptr);
  EXPECT_TRUE(w.findChild<QWidget*>("inputBox")->isAncestorOf(w.entry("Lc")));
  EXPECT_EQ(w.option("K")->currentText(), u("دوران انتهایی جلوگیری شده است: 0.8"));
  for (const char* key : {"Lc", "Lw", "t", "fc", "fy", "P_d", "P_L", "db", "ds"})
    EXPECT_TRUE(w.entry(key)->text().isEmpty()) << key;
  // With empty entries the gate is closed from the start.
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_EQ(w.view_button("view_button")->text(), u("نمایش مقطع دیوار"));
}

// The live load may be 0; every other value must be above it.
TEST(BearingWallWindow, GateTakesNoLiveLoadButNeedsTheRest) {
  BearingWallGUI w;
  type_example(w);
  // Proves that the full example opens the gate, so a closed gate in the cases below comes from
  // the one changed entry.
  ASSERT_TRUE(w.calculate_button()->isEnabled());
  const struct {
    const char* key;
    const char* text;
    // For P_L, zero passes but an empty entry does not: no live load has to be stated. P_d shows
    // that the same zero is refused elsewhere.
    bool open;
  } cases[] = {{"P_L", "0", true}, {"P_L", "-1", false}, {"P_L", "", false},
               {"P_d", "0", false}, {"t", "-200", false}, {"ds", "abc", false}};
  for (const auto& c : cases) {
    // Restores the example before each change; otherwise the bad entry of one case would keep the
    // gate closed for the next.
    type_example(w);
    retype(w.entry(c.key), c.text);
    EXPECT_EQ(w.calculate_button()->isEnabled(), c.open) << c.key << " " << c.text;
  }
}

TEST(BearingWallWindow, WorkedExample) {
  RecordingDialogs dialogs;
  BearingWallGUI w;
  // Switched before calculating, because the messages in the rows take the language in force at
  // that moment.
  w.language_combo()->setCurrentIndex(1);
  type_example(w);
  w.calculate_button()->click();
  EXPECT_TRUE(dialogs.messages.empty());
  QTableWidget* table = w.table(0);
  ASSERT_EQ(table->rowCount(), 16);
  // The six columns are parameter, formula, calculation, value, unit and message. The text 200.00
  // appears twice, once at the end of the calculation and once as the value.
  EXPECT_EQ(row_named(table, "t_eff"),
            (QStringList{"t_eff", "max(t, t_min)", "max(200, 120.00) = 200.00", "200.00", "mm", "t is adequate."}));
  EXPECT_EQ(value_of(table, "t_min"), "120.00");
  EXPECT_EQ(value_of(table, "Ag"), "200000.00");
  EXPECT_EQ(value_of(table, "Pu"), "400.00");
  EXPECT_EQ(value_of(table, "Phi_Pn"), "1536.13");
  EXPECT_EQ(value_of(table, "Load_Check"), "OK");
  EXPECT_EQ(value_of(table, "rho_l_min"), "0.0015");
  EXPECT_EQ(value_of(table, "rho_t_min"), "0.0025");
  EXPECT_EQ(row_named(table, "Sv_calc")[2], u("(0.25*π*12²)/(0.0015*200) = 377.0"));
  EXPECT_EQ(row_named(table, "Sv_final")[5], "Spacing exceeded S_max, S_max was applied.");
  EXPECT_EQ(value_of(table, "Sh_final"), "150.00");
  EXPECT_EQ(value_of(table, "Vert_Reinf"), u("Φ 12 @ 350 mm"));
  EXPECT_EQ(value_of(table, "Horiz_Reinf"), u("Φ 10 @ 150 mm"));
  const std::vector<int> widths = preferred_column_widths(table);
  ASSERT_EQ(widths.size(), 6u);
  // Only the first three widths are pinned; the count of six above still covers the other columns.
  EXPECT_EQ(std::vector<int>(widths.begin(), widths.begin() + 3), (std::vector<int>{150, 250, 350}));
  EXPECT_TRUE(w.export_button()->isEnabled());
  EXPECT_TRUE(w.view_button("view_button")->isEnabled());
}

// A value the gate would keep from Calculate, reached directly, is refused in the window's words
// alone.
TEST(BearingWallWindow, InvalidInputIsReportedInItsOwnWords) {
  RecordingDialogs dialogs;
  BearingWallGUI w;
  type_example(w);
  w.calculate_button()->click();
  // A good calculation comes first, so there is an earlier design whose buttons have to be
  // withdrawn.
  retype(w.entry("P_d"), "0");
  // The button is disabled by the zero and a click would do nothing, so the handler is called
  // directly to reach the calculation's own refusal.
  w.calculate_button_pushed();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
  EXPECT_EQ(dialogs.messages[0].text, u("ورودی\u200cها باید اعداد مثبت باشند!"));
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_FALSE(w.view_button("view_button")->isEnabled());
  // The 16 rows of the earlier calculation stay on show although they can no longer be exported or
  // viewed.
  EXPECT_EQ(w.table(0)->rowCount(), 16);
}

// The one sheet keeps its name in both languages; its headers follow the window's language.
TEST(BearingWallWindow, ExportSheetIsAlwaysBearingWallDesign) {
  RecordingDialogs dialogs;
  QTemporaryDir dir;
  BearingWallGUI w;
  type_example(w);
  // The third item, K = 2.0, is chosen to see that both the rows and the combo box keep it. The
  // ratio 2.0 × 3000 / (32 × 200) = 0.94 remains below 1, so the wall still has a capacity.
  corvalen::testing::choose(w, "K", 2);
  w.calculate_button()->click();
  const corvalen::testing::XlsxBook fa = corvalen::testing::export_workbook(w, dialogs, dir.filePath("fa.xlsx"));
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.option("K")->currentText(), "Unbraced for lateral movement: 2.0");
  const corvalen::testing::XlsxBook en = corvalen::testing::export_workbook(w, dialogs, dir.filePath("en.xlsx"));
  // Both books must have the same shape whatever the language: one sheet and 17 rows, a header and
  // the 16 results.
  for (const corvalen::testing::XlsxBook* book : {&fa, &en}) {
    ASSERT_TRUE(book->ok) << book->error.toStdString();
    ASSERT_EQ(book->sheets.size(), 1u);
    EXPECT_EQ(book->sheets[0].name, "Bearing Wall Design");
    ASSERT_EQ(book->sheets[0].rows.size(), 17u);
  }
  EXPECT_EQ(fa.sheets[0].rows[0][0].toString(), u("پارامتر"));
  EXPECT_EQ(en.sheets[0].rows[0][0].toString(), "Parameter");
  // The rows keep the language of their calculation.
  EXPECT_EQ(en.sheets[0].rows[2][5].toString(), u("ضخامت t مناسب است."));
  // Sheet row 0 is the header, so row 4 is the fourth result, K, and column 2 its calculation
  // text.
  EXPECT_EQ(en.sheets[0].rows[4][2].toString(), "2.0");
  EXPECT_EQ(headers_of(w.table(0))[5], "Message");
  // One message for each export; the second is in English, as the window was by then.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, "Success");
}

TEST(BearingWallWindow, ViewOpensTheSectionOfTheLastDesign) {
  RecordingDialogs dialogs;
  BearingWallGUI w;
  type_example(w);
  w.calculate_button()->click();
  // Switching after the calculation shows that the held design survives and that the dialog takes
  // the language of the moment it opens.
  w.language_combo()->setCurrentIndex(1);
  const int opened = corvalen::testing::open_view<WallSectionDialog>(w.view_button("view_button"), [&](WallSectionDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Wall Section View");
    EXPECT_EQ(dialog.fullscreen_button()->text(), "Fullscreen");
    // A second view is built from the expected numbers and the two drawings are compared, so no
    // picture has to be stored. 350 is the final vertical spacing, after the cap.
    WallSectionView expected(SectionValues{4000, 200, 350, 12, 10}, Language::en);
    corvalen::testing::expect_drawn_as(*dialog.view(), expected, "bearing_wall_view");
  });
  EXPECT_EQ(opened, 1);
}

TEST(BearingWallWindow, Render) {
  if (corvalen::testing::render_folder().isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  RecordingDialogs dialogs;
  BearingWallGUI w;
  // The lambda fills and calculates the window, while the helper takes care of the languages and
  // the pictures.
  corvalen::testing::render_in_both_languages(w, "bearing_wall", [&] {
    type_example(w);
    w.calculate_button()->click();
  });
}
