/*
 * Drives the relaxation window as a user would: type into fields, press the calculate button, then
 * look at the table, the buttons, the dialogs, the chart windows and the exported file. Each test
 * gets its own window and its own recorder of dialogs from the fixture. The buttons for charts and
 * export start closed, open with the first successful calculation and stay open after a failed
 * one. The numbers repeat a few results of the calculation tests, to show that they reach the
 * table unchanged.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator.h"
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator_window_gui.h"
#include "Pre-StressConcrete/card_window_testing_gui.h"
#include "plot/figure_canvas_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using StrandRelaxationCalculator::CreepRelaxationApp;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct RelaxationWindow : ::testing::Test {
  // Declared before the window, so it exists before the window is built and outlives it; members
  // are destroyed in reverse order.
  RecordingDialogs dialogs;
  CreepRelaxationApp w;
  QStringList row(int r) const { return row_texts(w.results_table(), r); }
  // Lists the open buttons by key in a fixed order, the three chart buttons first and export last.
  // Tests compare the whole list, so one button opened or closed too many shows up by name.
  QStringList buttons_enabled() const {
    QStringList open;
    for (const char* key : {"plot_lr_button", "plot_sr_button", "plot_comparison_button"})
      if (w.view_button(key)->isEnabled()) open << key;
    if (w.export_button()->isEnabled()) open << "export_button";
    return open;
  }
};

// Must keep the order in which buttons_enabled collects the keys, because QStringList equality
// depends on order.
const QStringList kAllOpen{"plot_lr_button", "plot_sr_button", "plot_comparison_button", "export_button"};

}  // namespace

// The window starts in Persian, so the first half reads Persian texts and the half after
// switch_language reads English ones. No calculation has run yet, hence no open button.
TEST_F(RelaxationWindow, OneCardWholeKeyLabelsAndTheButtonsClosedAtStart) {
  EXPECT_EQ(w.windowTitle(), u("محاسبه وادادگی استرندها (Creep/Relaxation)"));
  EXPECT_EQ(w.layout_spec().geometry, QRect(50, 50, 1500, 850));
  EXPECT_EQ(w.label("duration")->text(), u("مدت بررسی (سال):"));
  EXPECT_EQ(w.label("ratio")->text(), u("ضریب تنش اولیه (fpi/fpy):"));
  EXPECT_EQ(w.card_title("group_general")->text(), u("مشخصات عمومی استرند و زمان"));
  EXPECT_EQ(w.results_table()->columnCount(), 8);
  EXPECT_TRUE(buttons_enabled().isEmpty());
  switch_language(w, Language::en);
  EXPECT_EQ(shown_text(w.view_button("plot_comparison_button")), "Draw LR and SR Comparison Charts");
  EXPECT_EQ(w.label("E")->text(), "Elastic Modulus (E) [MPa]:");
  EXPECT_EQ(w.results_label()->text(), "Relaxation Results Table:");
}

TEST_F(RelaxationWindow, DefaultStrandFirstAndLastYearToThePrintedDigits) {
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 40);
  EXPECT_EQ(row(0), (QStringList{"1", "8760", "1358.33", "1237.86", "194743.33", "177471.41", "0.974", "0.887"}));
  EXPECT_EQ(row(39),
            (QStringList{"40", "350400", "1343.44", "1174.01", "192607.25", "168316.78", "0.963", "0.842"}));
  // The same press that fills the table opens all four buttons, and it does so without a dialog.
  EXPECT_EQ(buttons_enabled(), kAllOpen);
  EXPECT_TRUE(dialogs.messages.empty());
}

// Below 0.55 fpy the logarithmic term would raise the stress year by year; the strand keeps fpi.
TEST_F(RelaxationWindow, AStrandStressedBelowFiftyFivePercentOfYieldLosesNothingAndGainsNothing) {
  type_field(w, "ratio", "0.4");  // fpi = 744 MPa
  press_calculate(w);
  ASSERT_EQ(w.results_table()->rowCount(), 40);
  // The first and the last year are enough to see a drift, since the logarithm of the hours grows
  // with time. Columns 2 and 3 are the LR and SR stresses, column 6 the LR share of the modulus,
  // which stays at 1.000 when nothing is lost.
  for (int r : {0, 39}) {
    EXPECT_EQ(row(r)[2], "744.00") << r;
    EXPECT_EQ(row(r)[3], "744.00") << r;
    EXPECT_EQ(row(r)[6], "1.000") << r;
  }
}

// A failed press must change nothing but the dialogs. The table texts are taken after one good
// calculation and compared again after each bad one, so a table that is cleared or half filled
// before the checks would be noticed.
TEST_F(RelaxationWindow, TheChecksInTheirOrderAndAFailureLeavesTheLastSuccess) {
  press_calculate(w);
  const std::vector<QStringList> shown = table_rows(w.results_table());
  struct Case {
    const char* name;
    const char* duration;
    const char* ratio;
    QString message;
  };
  const Case cases[] = {
      {"a duration with a fraction", "40.0", "0.75", u("لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.")},
      {"a duration with an exponent", "4e1", "0.75", u("لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.")},
      {"a duration of 0", "0", "0.75", u("مدت بررسی باید یک عدد صحیح و مثبت باشد.")},
      {"a negative duration, before the ratio", "-5", "1.2", u("مدت بررسی باید یک عدد صحیح و مثبت باشد.")},
      {"a ratio above 1", "40", "1.2", u("ضریب تنش اولیه باید بین 0 تا 1 باشد.")},
  };
  for (const Case& c : cases) {
    // Both fields are typed anew for each case, because the window keeps the text of the case
    // before. With -5 and 1.2 both values are out of range, and the duration message has to win.
    type_field(w, "duration", u(c.duration));
    type_field(w, "ratio", u(c.ratio));
    // Clears the record so that the count of 1 below belongs to this press alone.
    dialogs.messages.clear();
    press_calculate(w);
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
    // The title stays English while the text follows the window's language, here Persian.
    EXPECT_EQ(dialogs.messages[0].title, "Error") << c.name;
    EXPECT_EQ(dialogs.messages[0].text, c.message) << c.name;
    EXPECT_EQ(table_rows(w.results_table()), shown) << c.name;
    EXPECT_EQ(buttons_enabled(), kAllOpen) << c.name;
  }
}

// A ratio of 0 is a valid input with a result of zeros, not an error. The buttons must follow the
// success of the calculation and not the size of the numbers.
TEST_F(RelaxationWindow, ZeroStressesEnableTheChartsAndExport) {
  type_field(w, "ratio", "0");
  press_calculate(w);
  EXPECT_EQ(row(0), (QStringList{"1", "8760", "0.00", "0.00", "0.00", "0.00", "0.000", "0.000"}));
  EXPECT_EQ(buttons_enabled(), kAllOpen);
}

TEST_F(RelaxationWindow, ThreeChartWindowsEnglishInBothLanguagesWithScientificHours) {
  // One year gives one row, which makes the hour axis data easy to state in full: a single point
  // at 8760.
  type_field(w, "duration", "1");
  press_calculate(w);
  struct Case {
    const char* button;
    const char* title;
    std::vector<QString> legend;
  };
  const Case cases[] = {
      {"plot_lr_button", "Low-Relaxation Relaxation Charts", {"Low-Relaxation Stress (fp)"}},
      {"plot_sr_button", "Stress-Relieved Relaxation Charts", {"Stress-Relieved Stress (fp)"}},
      {"plot_comparison_button",
       "Comparison of Low-Relaxation and Stress-Relieved",
       {"Low-Relaxation (LR)", "Stress-Relieved (SR)"}},
  };
  for (const Case& c : cases) {
    w.view_button(c.button)->click();
    const std::vector<ChartWindow*> charts = open_charts(w);
    // Exactly one open window is expected on each pass, which holds because the pass before closed
    // its own.
    ASSERT_EQ(charts.size(), 1u) << c.button;
    ChartWindow& chart = *charts[0];
    EXPECT_EQ(chart.windowTitle(), c.title);  // the window is Persian
    EXPECT_EQ(chart.requested_geometry(), QRect(100, 100, 1200, 950));
    // A reference into the chart window's canvas; it is valid until the window is deleted at the
    // end of the pass.
    const plot::Figure& f = chart.canvas()->figure();
    ASSERT_EQ(f.axes.size(), 2u);
    EXPECT_EQ(f.axes[0].x.label, "Time (Years)");
    EXPECT_EQ(f.axes[1].x.label, "Time (Hours)");
    EXPECT_EQ(f.axes[0].legend_labels(), c.legend) << c.button;
    EXPECT_EQ(f.axes[1].legend_labels(), c.legend) << c.button;
    EXPECT_TRUE(f.axes[1].x.scientific);
    EXPECT_EQ(f.axes[1].x.power_low, 0);
    EXPECT_EQ(f.axes[1].x.power_high, 4);
    EXPECT_FALSE(f.axes[0].x.scientific);
    // One year: single points.
    EXPECT_EQ(f.axes[1].all<plot::Line>()[0]->x, std::vector<double>{8760.0});
    chart.close();
    // Closing leaves the deletion of the window to a deferred event. No event loop runs here, so
    // the event is delivered by hand; otherwise the closed window could still be counted on the
    // next pass.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Chart titles must be the same after the change of language, since they are English in both.
  switch_language(w, Language::en);
  w.view_button("plot_sr_button")->click();
  ASSERT_EQ(open_charts(w).size(), 1u);
  EXPECT_EQ(open_charts(w)[0]->windowTitle(), "Stress-Relieved Relaxation Charts");
  EXPECT_EQ(open_charts(w)[0]->canvas()->figure().axes[0].title,
            "Stress-Relieved Relaxation Stress (fp) vs. Time in Years");
}

TEST_F(RelaxationWindow, ExportWritesWholeYearsAndHoursAndTheRestAtFullPrecision) {
  QTemporaryDir dir;
  press_calculate(w);
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("relaxation.xlsx"));
  // The export dialog is offered the default file name, although the test then saves under another
  // one.
  EXPECT_EQ(dialogs.save_requests.at(0).directory, "Relaxation_Results.xlsx");
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const XlsxSheet& sheet = book.sheets.at(0);
  // One header row and 40 years, so row 40 is the last year.
  ASSERT_EQ(sheet.rows.size(), 41u);
  EXPECT_EQ(cell_texts(sheet.rows[0]), table_headers(w.results_table()));
  EXPECT_EQ(sheet.rows[40][0].toString(), "40");
  EXPECT_EQ(sheet.rows[40][1].toString(), "350400");
  // The kept result is the unrounded source of the table. The cell must equal it and must differ
  // from 1343.44, the rounded text shown for the same year; a sheet filled from the table texts
  // would fail the second check.
  const auto kept = w.kept_payload<StrandRelaxationCalculator::Relaxation>();
  EXPECT_DOUBLE_EQ(sheet.rows[40][2].toDouble(), kept->rows.back().fp_LR);
  EXPECT_NE(sheet.rows[40][2].toDouble(), 1343.44);
  EXPECT_EQ(dialogs.messages.at(0).title, "Success");
}
