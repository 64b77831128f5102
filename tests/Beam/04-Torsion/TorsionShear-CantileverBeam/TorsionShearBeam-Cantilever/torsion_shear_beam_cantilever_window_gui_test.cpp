/*
 * Drives the cantilever-slab beam calculator through its widgets and checks what a user would see:
 * button states, table cells, messages, the exported workbook and the figure windows. Every test
 * builds its own window, and all but the fresh-window one type the worked example and click
 * Calculate, changing an input, a list or the language before or after the click. A
 * RecordingDialogs object declared ahead of the window collects the messages and save requests, so
 * they can be read as data. Figure windows outlive the calculator, so the test that counts them
 * closes leftovers first and its own at the end.
 */
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/results_table_gui.h"
#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever_window_gui.h"
#include "Beam/04-Torsion/torsion_shear_example.h"
#include "catalog/window_registry_gui.h"
#include "support/finite_texts.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::TorsionShearBeamCantilever::BeamDesignGUI;
using corvalen::testing::RecordingDialogs;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Fills the fields with the worked example, with 1.5 as the value this beam type varies. It
// overwrites what was typed before, so a test can call it again to undo its own edits.
void type_example(BeamDesignGUI& w) {
  type_fields(w, torsion_shear_testing::worked_example_fields("1.5"));
}

// The order here gives the flags in expect_buttons their meaning: calculate, shear plot, torsion
// plot, reinforcement, export. A failure message's button number is an index into this list.
std::vector<QPushButton*> five_buttons(const BeamDesignGUI& w) {
  return {w.calculate_button(), w.view_button("plot_button"), w.view_button("plot_torsion_button"),
          w.view_button("reinforcement_button"), w.export_button()};
}

// Needs one flag for each of the five buttons, in the order of five_buttons. The `when` text tells
// apart several calls made within one test.
void expect_buttons(const BeamDesignGUI& w, std::vector<bool> enabled, const char* when) {
  const auto buttons = five_buttons(w);
  for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->isEnabled(), enabled[i]) << when << " button " << i;
}

}  // namespace

TEST(TorsionShearBeamCantileverWindow, FreshWindow) {
  BeamDesignGUI w;
  EXPECT_EQ(w.windowTitle(), u("محاسبه بار تیر و دال"));
  EXPECT_EQ(w.entry("gamma_c")->text(), "25");
  // Only gamma_c starts with a value, 25; the other fields must be empty, which is why Calculate
  // is disabled in a fresh window.
  for (const auto& [key, edit] : w.entries())
    if (key != "gamma_c") {
      EXPECT_TRUE(edit->text().isEmpty()) << key.toStdString();
    }
  expect_buttons(w, {false, false, false, false, false}, "fresh");
  // The table already has rows before a calculation, 53 here; the worked example's result has 54,
  // so the two counts tell the two states apart.
  EXPECT_EQ(w.results_table()->rowCount(), 53);
  EXPECT_EQ(w.results_table()->columnCount(), 7);
  EXPECT_EQ(preferred_width(w.results_table()), 800);
  // The first shear type uses simple_shear_type, so span_type has to be both hidden and disabled.
  // The two states are checked separately because a widget can have one without the other.
  EXPECT_TRUE(w.input_visible("simple_shear_type"));
  EXPECT_FALSE(w.input_visible("span_type"));
  EXPECT_FALSE(w.option("span_type")->isEnabled());
  EXPECT_EQ(w.view_button("plot_button")->text(), u("ترسیم دیاگرام برش"));
  EXPECT_FALSE(w.guide_image()->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_NE(find_window("Beam/04-Torsion/TorsionShear-CantileverBeam", "TorsionShearBeam-Cantilever"), nullptr);
}

TEST(TorsionShearBeamCantileverWindow, GateCalculateAndPlotButtons) {
  RecordingDialogs dialogs;
  BeamDesignGUI w;
  type_example(w);
  // Complete input opens Calculate alone; the three plots and the export wait for a result.
  expect_buttons(w, {true, false, false, false, false}, "typed");
  // Optional loads may be empty or negative; a required input may not be 0.
  corvalen::testing::retype(w.entry("qu_L"), "");
  corvalen::testing::retype(w.entry("Wd_Wall"), "-2");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  corvalen::testing::retype(w.entry("b"), "0");
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  // Restores the three fields edited above, so the values below belong to the unmodified example.
  type_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->rowCount(), 54);
  expect_buttons(w, {true, true, true, true, true}, "calculated");
  // Follows from Vmax_L = 78.60 falling in a straight line to zero at midspan: 78.60 * (3 - 0.45)
  // / 3 = 66.81.
  EXPECT_EQ(value_of(w, "Vu_d"), "66.81");
  EXPECT_EQ(value_of(w, "S2"), "150");
  EXPECT_EQ(value_of(w, u("S (اصلاح شده)").toUtf8().constData()), "100");
  EXPECT_EQ(cell(w, 32, 2), u("2.87 < 3.10 : طراحی برای پیچش مورد نیاز است."));
  EXPECT_EQ(cell(w, 40, 6), u("بزرگتر از حداقل شده و اوکی هستش"));
  // A text that is not a number closes all five; the kept rows stay.
  corvalen::testing::retype(w.entry("qu_L"), "abc");
  expect_buttons(w, {false, false, false, false, false}, "abc");
  EXPECT_EQ(w.results_table()->rowCount(), 54);
  // Typing a number again reopens all five buttons without a click on Calculate, because the
  // earlier result was kept while the text was invalid.
  corvalen::testing::retype(w.entry("qu_L"), "3");
  expect_buttons(w, {true, true, true, true, true}, "number again");
}

TEST(TorsionShearBeamCantileverWindow, ShearTypeTogglesTheOtherLists) {
  RecordingDialogs dialogs;
  BeamDesignGUI w;
  type_example(w);
  // Index 1 is the frame type: it swaps the two dependent lists, so span_type appears and
  // simple_shear_type goes away. The switch back to index 0 further down checks the reverse.
  w.option("shear_type")->setCurrentIndex(1);
  EXPECT_TRUE(w.input_visible("span_type"));
  EXPECT_TRUE(w.option("span_type")->isEnabled());
  EXPECT_FALSE(w.input_visible("simple_shear_type"));
  EXPECT_FALSE(w.option("simple_shear_type")->isEnabled());
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // The frame type's first span option raises the end shear by 15 percent: 78.60 * 1.15 = 90.39.
  // The second option, chosen next, gives the plain 78.60 again.
  EXPECT_EQ(value_of(w, "Vmax_L"), "90.39");
  EXPECT_EQ(value_of(w, "Vu_d"), "79.26");
  w.option("span_type")->setCurrentIndex(1);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_EQ(value_of(w, "Vmax_L"), "78.60");
  w.option("shear_type")->setCurrentIndex(0);
  EXPECT_FALSE(w.input_visible("span_type"));
  EXPECT_TRUE(w.input_visible("simple_shear_type"));
  // The second simple_shear_type option stands for a midspan shear other than zero, so Vu_middle
  // becomes 4.05.
  w.option("simple_shear_type")->setCurrentIndex(1);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_EQ(value_of(w, "Vu_middle"), "4.05");
}

TEST(TorsionShearBeamCantileverWindow, LanguageSwitchRewritesOnlyTheParameterColumn) {
  RecordingDialogs dialogs;
  BeamDesignGUI w;
  type_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // Taken before the switch, so the comparison below shows that the calculated text is carried
  // over and not written anew in English.
  const QString condition = cell(w, 32, 2);
  w.language_combo()->setCurrentIndex(1);
  EXPECT_EQ(w.windowTitle(), "Beam and Slab Load Calculation");
  EXPECT_EQ(header_texts(w), QStringList({"Parameter", "Formula", "Calculation", "Value", "Unit", "Reference", "Message"}));
  EXPECT_EQ(cell(w, 32, 0), "Condition Check");
  EXPECT_EQ(cell(w, 46, 0), "S (updated)");
  EXPECT_EQ(cell(w, 32, 2), condition);  // the message stays in the calculation's language
  EXPECT_EQ(w.view_button("plot_torsion_button")->text(), "Plot Torsion Diagram");
  EXPECT_EQ(w.label("L")->text(), "L (Cantilever Slab Length m):");
  EXPECT_FALSE(w.guide_image()->pixmap(Qt::ReturnByValue).isNull());
  // The switch must leave the visibility of the dependent list in step with the chosen shear type.
  EXPECT_EQ(w.input_visible("span_type"), w.option("shear_type")->currentIndex() == 1);
  expect_buttons(w, {true, true, true, true, true}, "after switch");
}

TEST(TorsionShearBeamCantileverWindow, ExportWritesCurrentHeadersOverKeptRows) {
  RecordingDialogs dialogs;
  BeamDesignGUI w;
  type_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // Switching after the calculation gives the workbook two languages: headers in English, the kept
  // rows in Persian.
  w.language_combo()->setCurrentIndex(1);
  QTemporaryDir dir;
  const QString path = dir.filePath("cantilever.xlsx");
  const corvalen::testing::XlsxBook book = corvalen::testing::export_workbook(w, dialogs, path);
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].filter, "Excel Files (*.xlsx)");
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& rows = book.sheets[0].rows;
  // One header row plus the 54 result rows. Sheet row n + 1 therefore holds table row n: sheet row
  // 33 is the condition check at table row 32, and sheet row 47 is the updated spacing at table
  // row 46.
  ASSERT_EQ(rows.size(), 55u);
  EXPECT_EQ(rows[0][0].toString(), "Parameter");
  EXPECT_EQ(rows[0][6].toString(), "Message");
  EXPECT_EQ(rows[33][0].toString(), u("چک شرط"));  // kept in the calculation's language
  EXPECT_EQ(rows[47][3].toString(), "100");
  EXPECT_EQ(rows[54][3].toString(), "5");
}

TEST(TorsionShearBeamCantileverWindow, RefusalsLeaveTheErrorRowAndCloseExport) {
  // One field is changed from the worked example in each case. A null message means that the
  // wording is not compared, only that the refusal is no general calculation error.
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  };
  // In the second case half of Ln = 0.9 m is 0.45 m, equal to the example's d, so the section at d
  // falls on midspan, where the shear line reaches zero.
  const Case cases[] = {
      {"Cover", "155", "The cover leaves no room for the closed stirrup: X0 and Y0 must be greater than 0. Reduce "
                       "the cover (Cover) or enlarge the beam (b or h)."},
      {"Ln", "0.9", nullptr},
      {"d", "90", "Stirrup spacing (S) has become zero. Please increase the stirrup diameter (ds) or enlarge the "
                  "beam dimensions (b or h) to increase shear capacity and resolve this issue."},
  };
  for (const Case& c : cases) {
    RecordingDialogs dialogs;
    BeamDesignGUI w;
    w.language_combo()->setCurrentIndex(1);
    type_example(w);
    // A successful run comes first, so the checks below show that a refusal takes away an existing
    // result and closes the export again, not just that it was never opened.
    QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
    ASSERT_TRUE(w.export_button()->isEnabled());
    corvalen::testing::retype(w.entry(c.field), u(c.text));
    QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.field;
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
    EXPECT_EQ(dialogs.messages[0].title, "Error");
    if (c.message) {
      EXPECT_EQ(dialogs.messages[0].text, u(c.message));
    }
    // This prefix marks arithmetic that failed, as in the overflow test below; a refused design
    // has to show its own explanation instead.
    EXPECT_FALSE(dialogs.messages[0].text.startsWith("Calculation Error")) << c.field;
    ASSERT_EQ(w.results_table()->rowCount(), 1) << c.field;
    EXPECT_EQ(cell(w, 0, 0), "Error");
    // The single error row repeats the dialog's text in the Value column, so the reason stays
    // readable after the dialog is closed.
    EXPECT_EQ(cell(w, 0, 3), dialogs.messages[0].text);
    EXPECT_FALSE(w.results_table_data().has_value());
    // Calculate stays enabled since the typed values are still valid numbers; the four buttons
    // that need a result are closed.
    expect_buttons(w, {true, false, false, false, false}, c.field);
  }
}

TEST(TorsionShearBeamCantileverWindow, OverflowIsACalculationError) {
  RecordingDialogs dialogs;
  BeamDesignGUI w;
  type_example(w);
  // 1e306 is still a finite double, below the limit of about 1.8e308, so the field accepts it and
  // the range is exceeded only during the calculation.
  corvalen::testing::retype(w.entry("Ln"), "1e306");
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(u("خطا در محاسبات: ")));
  EXPECT_EQ(cell(w, 0, 0), u("خطا"));
  // Goes through whatever rows are left and makes sure that no cell shows an infinite or undefined
  // number.
  for (int r = 0; r < w.results_table()->rowCount(); ++r)
    for (int c = 0; c < w.results_table()->columnCount(); ++c)
      EXPECT_FALSE(corvalen::testing::shows_inf_or_nan(cell(w, r, c)));
}

TEST(TorsionShearBeamCantileverWindow, EachPlotPressOpensAWindow) {
  RecordingDialogs dialogs;
  // Figure windows are found across the whole process, so any left by an earlier test would spoil
  // the count of four.
  close_figure_windows();
  {
    // The inner scope destroys the calculator before the figure windows are counted.
    BeamDesignGUI w;
    type_example(w);
    QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
    QTest::mouseClick(w.view_button("plot_button"), Qt::LeftButton);
    // The second press on the same button must open another window and not reuse the first, hence
    // two shear diagrams among the four.
    QTest::mouseClick(w.view_button("plot_button"), Qt::LeftButton);
    QTest::mouseClick(w.view_button("plot_torsion_button"), Qt::LeftButton);
    QTest::mouseClick(w.view_button("reinforcement_button"), Qt::LeftButton);
  }
  // The windows belong to no calculator: they stay after it closed.
  const auto windows = figure_windows();
  ASSERT_EQ(windows.size(), 4u);
  std::vector<QString> titles;
  for (FigureWindow* f : windows) titles.push_back(f->figure().axes.at(0).title);
  EXPECT_EQ(std::count(titles.begin(), titles.end(), QString("Shear Diagram")), 2);
  EXPECT_EQ(std::count(titles.begin(), titles.end(), QString("Torsion Diagram")), 1);
  const QString dir = QDir::temp().filePath("corvalen_torsion_plots");
  QDir().mkpath(dir);
  // The reinforcement figure has no title, and that is how it is picked out here; its width of 10
  // inches is checked as well.
  for (FigureWindow* f : windows)
    if (f->figure().axes.at(0).title.isEmpty()) {
      EXPECT_DOUBLE_EQ(f->figure().width_inches, 10.0);
      f->grab().save(dir + "/regions_window.png");
    }
  close_figure_windows();
}

TEST(TorsionShearBeamCantileverWindow, RendersForALook) {
  RecordingDialogs dialogs;
  BeamDesignGUI w;
  type_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  // A fixed size makes the saved picture independent of the window's default size.
  w.resize(1600, 800);
  const QString dir = QDir::temp().filePath("corvalen_torsion_plots");
  QDir().mkpath(dir);
  EXPECT_TRUE(w.grab().save(dir + "/cantilever_window.png"));
}
