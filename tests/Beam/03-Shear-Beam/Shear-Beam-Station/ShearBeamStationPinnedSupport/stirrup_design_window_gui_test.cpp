/*
 * Drives the stirrup design calculator as a user would: texts are typed into named entries,
 * Calculate is clicked, and the tests read back button states, table cells, kept plot values,
 * dialogs and figure windows. The nine texts of one worked example are the common starting point,
 * and single entries are then retyped to reach a stopped or a failed design. Results written by a
 * calculation keep the language it ran in, so the order of switching the language and clicking
 * Calculate matters.
 */
#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_window_gui.h"
#include "frame/figure_window_gui.h"
#include "frame/results_table_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/typing_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using corvalen::ShearBeamStationPinnedSupport::PlotValues;
using corvalen::ShearBeamStationPinnedSupport::ShearCalcGUI;
using corvalen::testing::RecordingDialogs;
using corvalen::testing::retype;
using namespace corvalen::testing;

namespace {

const FieldTexts kExample = {
    {"Wd", "40"}, {"WL", "30"}, {"Ln", "6"}, {"d", "450"}, {"bw", "300"},
    {"fc", "25"}, {"n", "2"},   {"ds", "10"}, {"fyt", "400"}};

// The tests fill this with brace lists, so the order of the members matters: {true, true, false,
// true} means that only the regions view is closed.
struct Buttons {
  bool calculate, plot, regions, export_;
};
Buttons buttons(const ShearCalcGUI& w) {
  return {w.calculate_button()->isEnabled(), w.view_button("plot_button")->isEnabled(),
          w.view_button("reinforcement_button")->isEnabled(), w.export_button()->isEnabled()};
}
// Four separate EXPECT checks instead of one comparison, so a failure shows which button is wrong
// and, through `when`, after which step.
void expect_buttons(const ShearCalcGUI& w, Buttons want, const char* when) {
  const Buttons got = buttons(w);
  EXPECT_EQ(got.calculate, want.calculate) << when;
  EXPECT_EQ(got.plot, want.plot) << when;
  EXPECT_EQ(got.regions, want.regions) << when;
  EXPECT_EQ(got.export_, want.export_) << when;
}

}  // namespace

TEST(StirrupDesignWindow, FreshWindow) {
  ShearCalcGUI w;
  EXPECT_EQ(w.geometry().size(), QSize(1600, 800));
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("محاسبه برش تیر بتنی"));
  // The empty table already has the 21 rows that a complete design fills.
  EXPECT_EQ(w.results_table()->rowCount(), 21);
  EXPECT_EQ(w.results_table()->columnCount(), 6);
  EXPECT_EQ(preferred_width(w.results_table()), 800);
  EXPECT_EQ(preferred_column_widths(w.results_table()).at(5), 200);
  EXPECT_EQ(w.results_table()->horizontalHeaderItem(5)->text(), QString::fromUtf8("پیام/نکته"));
  EXPECT_EQ(w.view_button("plot_button")->text(), QString::fromUtf8("ترسیم دیاگرام برش"));
  EXPECT_FALSE(w.guide_image()->pixmap(Qt::ReturnByValue).isNull());
  expect_buttons(w, {false, false, false, false}, "at start");
  // Only the keys of the example are used here, to reach the nine entries.
  for (const auto& [key, text] : kExample) EXPECT_TRUE(w.entry(key)->text().isEmpty()) << key;
}

TEST(StirrupDesignWindow, GatingOfTheFourButtons) {
  RecordingDialogs dialogs;
  ShearCalcGUI w;
  type_fields(w, kExample);
  expect_buttons(w, {true, false, false, false}, "all nine typed");
  w.calculate_button()->click();
  expect_buttons(w, {true, true, true, true}, "after a complete design");
  // The states depend on the current texts as well as on the kept result. "abc" closes the result
  // buttons too, yet they reopen on an empty entry without a new calculation, so the result itself
  // was not dropped.
  retype(w.entry("fc"), "abc");
  expect_buttons(w, {false, false, false, false}, "a text that is not a number");
  retype(w.entry("fc"), "");
  expect_buttons(w, {false, true, true, true}, "an empty entry only closes Calculate");
  retype(w.entry("fc"), "25");
  // Both loads at 100 give a factored load of 1.2·100 + 1.6·100 = 280 against 96 in the example,
  // and the design stops at the limit on Vs. A stop still leaves rows to export and a shear
  // diagram, but no reinforcement regions.
  retype(w.entry("Wd"), "100");
  retype(w.entry("WL"), "100");
  w.calculate_button()->click();
  expect_buttons(w, {true, true, false, true}, "after a stopped design");
  EXPECT_EQ(w.results_table()->rowCount(), 9);
  // The reason for the stop is the value of the last of the nine rows; no dialog is raised for it.
  EXPECT_EQ(cell(w, 8, 3), QString::fromUtf8("Vs > Vs_max! محاسبات بعدی متوقف شد."));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(StirrupDesignWindow, WorkedExampleFillsTheTable) {
  ShearCalcGUI w;
  // The language is set before the click because the note in row 19 is written at calculation time
  // and would otherwise stay Persian.
  w.language_combo()->setCurrentIndex(1);
  type_fields(w, kExample);
  w.calculate_button()->click();
  ASSERT_EQ(w.results_table()->rowCount(), 21);
  // 1.2·40 + 1.6·30 from the typed Wd and WL.
  EXPECT_EQ(cell(w, 0, 3), "96.00");
  EXPECT_EQ(cell(w, 11, 3), "100");
  EXPECT_EQ(cell(w, 14, 3), "100");
  EXPECT_EQ(cell(w, 16, 3), "200");
  EXPECT_EQ(cell(w, 19, 3), "1.84");
  EXPECT_EQ(cell(w, 19, 5), "Non-Critical Shear Area");
  EXPECT_EQ(cell(w, 20, 0), "X1");
  EXPECT_EQ(cell(w, 20, 3), "0.71");
  // Both levels are optional, so each is asserted before the next is read; reading through an
  // empty one would be undefined behaviour instead of a test failure.
  ASSERT_TRUE(w.kept_payload<PlotValues>().has_value());
  ASSERT_TRUE(w.kept_payload<PlotValues>()->regions.has_value());
  EXPECT_EQ(w.kept_payload<PlotValues>()->regions->S_prime, 200);
}

TEST(StirrupDesignWindow, LanguageSwitchRelabelsButKeepsTheCalculation) {
  RecordingDialogs dialogs;
  ShearCalcGUI w;
  type_fields(w, kExample);
  w.calculate_button()->click();
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.windowTitle(), "Concrete Beam Shear Calculation");
  EXPECT_EQ(w.view_button("reinforcement_button")->text(), "Display Shear Reinforcement Areas");
  EXPECT_EQ(w.label("fyt")->text(), "Stirrup Yield Strength (fyt) (MPa):");
  EXPECT_EQ(w.results_table()->horizontalHeaderItem(5)->text(), "Message/Note");
  EXPECT_EQ(cell(w, 7, 0), "Stirrups Needed Check");
  // Column 0 follows the language switch, while the value and note columns keep the Persian text
  // of the calculation.
  EXPECT_EQ(cell(w, 7, 3), QString::fromUtf8("نیاز به خاموت حداقل وجود دارد."));
  EXPECT_EQ(cell(w, 20, 5), QString::fromUtf8("ناحیه بحرانی برش"));
  EXPECT_FALSE(w.guide_image()->pixmap(Qt::ReturnByValue).isNull());
  expect_buttons(w, {true, true, true, true}, "after the switch");

  // Export writes the headers of the current language above the rows of the calculation.
  QTemporaryDir dir;
  const QString path = dir.filePath("design.xlsx");
  const corvalen::testing::XlsxBook book = corvalen::testing::export_workbook(w, dialogs, path);
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].filter, "Excel Files (*.xlsx)");
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& rows = book.sheets[0].rows;
  // One header row and 21 result rows, so sheet row n holds table row n − 1. Sheet row 8 has the
  // Persian parameter name although the screen shows table row 7 in English.
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows[0][0].toString(), "Parameter");
  EXPECT_EQ(rows[0][5].toString(), "Message/Note");
  EXPECT_EQ(rows[8][0].toString(), QString::fromUtf8("چک نیاز به خاموت"));
  EXPECT_EQ(rows[12][3].toString(), "100");
  EXPECT_EQ(rows[21][3].toString(), "0.71");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(StirrupDesignWindow, FailureClearsTableAndPlots) {
  RecordingDialogs dialogs;
  ShearCalcGUI w;
  type_fields(w, kExample);
  w.calculate_button()->click();
  // 0.01 is a positive number and leaves Calculate open, so the refusal comes from the calculation
  // itself, where S = 0.64 mm rounds to 0. The successful click before it provides the rows and
  // the payload that the failure has to clear.
  retype(w.entry("n"), "0.01");
  w.calculate_button()->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8("خطا"));
  EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("خطا در محاسبات: فاصله خاموت S = 0.64 mm به 0 mm گرد می‌شود"));
  // No row of the earlier design stays on screen once it no longer matches the inputs.
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_FALSE(w.results_table_data().has_value());
  EXPECT_FALSE(w.kept_payload<PlotValues>().has_value());
  expect_buttons(w, {true, false, false, false}, "after a failure");
}

TEST(StirrupDesignWindow, FigureWindowsAreOwnerlessAndOutliveTheCalculator) {
  // Held by pointer so that the calculator can be destroyed in the middle of the test.
  auto w = std::make_unique<ShearCalcGUI>();
  type_fields(*w, kExample);
  w->calculate_button()->click();
  // Figure windows may already be open in this process, so the check is on the increase. Two
  // clicks on the same button must open two windows, which makes three with the regions view.
  const size_t before = figure_windows(FigureWindows::all).size();
  w->view_button("plot_button")->click();
  w->view_button("plot_button")->click();
  w->view_button("reinforcement_button")->click();
  std::vector<FigureWindow*> opened = figure_windows(FigureWindows::all);
  ASSERT_EQ(opened.size(), before + 3);
  // A QPointer becomes null when its object is deleted, so the loop after the reset can detect a
  // destroyed window without touching freed memory.
  std::vector<QPointer<FigureWindow>> mine;
  for (FigureWindow* f : opened) {
    EXPECT_EQ(f->parentWidget(), nullptr);
    EXPECT_TRUE(f->isVisible());
    mine.emplace_back(f);
  }
  w.reset();
  for (const QPointer<FigureWindow>& f : mine) {
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
  }
  // The stirrup-region window is the 10 x 2 inch figure.
  bool found_regions = false;
  for (const QPointer<FigureWindow>& f : mine)
    if (f->figure().width_inches == 10 && f->figure().height_inches == 2) found_regions = true;
  EXPECT_TRUE(found_regions);
  // No parent will delete these windows, so the test closes them itself.
  for (const QPointer<FigureWindow>& f : mine) f->close();
  QApplication::processEvents();
}
