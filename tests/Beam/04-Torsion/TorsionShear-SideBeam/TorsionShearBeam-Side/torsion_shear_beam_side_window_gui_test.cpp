/*
 * Runs the side-beam calculator as a user would and checks that the design's numbers, messages and
 * plot record arrive in the window. Each test types the worked example, clicks Calculate and then
 * reads the table, the recorded dialogs, the exported workbook or the figure opened from the kept
 * result. It leaves the fine points of the design to the tests without a window.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side_window_gui.h"
#include "Beam/04-Torsion/torsion_plot_data.h"
#include "Beam/04-Torsion/torsion_shear_example.h"
#include "catalog/window_registry_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::TorsionShearBeamSide::BeamDesignGUI;
using corvalen::testing::RecordingDialogs;

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }

// Types the example with 3 as the varied value, where the cantilever window uses 1.5.
void type_example(BeamDesignGUI& w) {
  type_fields(w, torsion_shear_testing::worked_example_fields("3"));
}
}  // namespace

TEST(TorsionShearBeamSideWindow, WorkedExampleInTheTable) {
  RecordingDialogs dialogs;
  BeamDesignGUI w;
  EXPECT_EQ(w.results_table()->rowCount(), 53);
  EXPECT_EQ(w.label("L")->text(), u("L (طول دال کناری m):"));
  EXPECT_NE(find_window("Beam/04-Torsion/TorsionShear-SideBeam", "TorsionShearBeam-Side"), nullptr);
  // The language is chosen before the calculation because result rows keep the language they were
  // calculated in; value_of then finds "S (updated)" by its English name.
  w.language_combo()->setCurrentIndex(1);
  type_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
  // Unlike the cantilever table, which grows from 53 to 54 rows, this one has 53 both before and
  // after the calculation. The condition check is therefore at row 30 here and not at 32.
  ASSERT_EQ(w.results_table()->rowCount(), 53);
  EXPECT_EQ(value_of(w, "Wu"), "24.45");
  EXPECT_EQ(value_of(w, "Tu_d"), "22.06");
  EXPECT_EQ(value_of(w, "S (updated)"), "150");
  EXPECT_EQ(value_of(w, "Tu_final"), "5.55");
  EXPECT_EQ(value_of(w, "Al_min"), "485.73");
  EXPECT_EQ(cell(w, 30, 2), "1.81 < 3.10 : Torsion design is required.");
  EXPECT_TRUE(w.view_button("plot_button")->isEnabled());
  // The plot buttons draw from this kept record, so it must exist once a calculation has
  // succeeded.
  ASSERT_TRUE(w.kept_payload<TorsionPlotData>().has_value());
  EXPECT_DOUBLE_EQ(w.kept_payload<TorsionPlotData>()->Tu_max, w.kept_payload<TorsionPlotData>()->Tu_d);
}

TEST(TorsionShearBeamSideWindow, ZeroSpacingShowsItsOwnMessageInEachLanguage) {
  for (int language : {0, 1}) {
    RecordingDialogs dialogs;
    BeamDesignGUI w;
    w.language_combo()->setCurrentIndex(language);
    type_example(w);
    // These four edits shrink the section to 120 by 150 mm with a 30 mm cover. The stirrup
    // perimeter is then so short that the spacing comes out as zero.
    corvalen::testing::retype(w.entry("b"), "120");
    corvalen::testing::retype(w.entry("h"), "150");
    corvalen::testing::retype(w.entry("hf"), "50");
    corvalen::testing::retype(w.entry("Cover"), "30");
    QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, language == 1 ? QString("Error") : u("خطا"));
    // w.text looks the key up in the window's current language, so the same line serves both
    // passes.
    EXPECT_EQ(dialogs.messages[0].text, w.text("error_zero_spacing"));
    EXPECT_EQ(w.results_table()->rowCount(), 1);
    EXPECT_EQ(cell(w, 0, 3), w.text("error_zero_spacing"));
    EXPECT_FALSE(w.export_button()->isEnabled());
    EXPECT_FALSE(w.view_button("reinforcement_button")->isEnabled());
  }
}

TEST(TorsionShearBeamSideWindow, ExportAndTorsionPlot) {
  RecordingDialogs dialogs;
  close_figure_windows();
  BeamDesignGUI w;
  type_example(w);
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  QTemporaryDir dir;
  const corvalen::testing::XlsxBook book = corvalen::testing::export_workbook(w, dialogs, dir.filePath("side.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  // A header row plus the 53 result rows, which puts table row 18 (Tcr) at sheet row 19.
  ASSERT_EQ(book.sheets.at(0).rows.size(), 54u);
  EXPECT_EQ(book.sheets[0].rows[0][0].toString(), u("پارامتر"));
  EXPECT_EQ(book.sheets[0].rows[19][5].toString(), "9-8-6-2-1");  // Tcr's reference
  QTest::mouseClick(w.view_button("plot_torsion_button"), Qt::LeftButton);
  const auto windows = figure_windows();
  // Leftover figures were closed at the start and one plot button was pressed, so exactly one
  // window is expected.
  ASSERT_EQ(windows.size(), 1u);
  // The diagram is drawn as two lines, one for each half of the span; the first starts at the left
  // support.
  const auto lines = windows[0]->figure().axes.at(0).all<plot::Line>();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0]->y[0], lines[0]->y[1]);  // flat at Tu_d from the support to d
  close_figure_windows();
}
