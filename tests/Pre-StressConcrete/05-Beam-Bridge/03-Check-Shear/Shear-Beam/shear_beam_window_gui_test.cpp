/*
 * Drives the shear window as a user would, through its fields, combos and buttons, and reads the
 * results back from the table, the exported workbook and the chart windows. A calculation fills
 * the table and opens the buttons for export and charts; the tests then follow what happens to
 * those rows when the method, the language or an input changes. Where messages matter, a
 * RecordingDialogs collects them for the test to compare. The last test writes images when a
 * render folder is set.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_window_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_charts_window_gui.h"
#include "base/texts_literals.h"
#include "catalog/window_registry_gui.h"
#include "frame/app_fonts_gui.h"
#include "plot/figure_canvas_gui.h"
#include "plot/navigation_toolbar_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::texts_literals::u;
using ShearBeam::MainWindow;
using ShearBeam::ShearChartsWindow;

namespace {

// Lets pending events run, so that layout, visibility and texts are up to date before a test reads
// them.
void settle() { QApplication::processEvents(); }

// The keys of the fields that are shown just while AASHTO LRFD is chosen.
const QStringList kAashtoFields{"Aps", "fp0", "k", "beta_in", "Phi_c", "bf", "Ep"};

// The row of the station X (-1 when none).
int row_at(const MainWindow& w, const QString& X) {
  // Compares the printed text of the first column, so the station has to be written as the table
  // shows it: "3.00", not "3.0".
  for (int r = 0; r < w.results_table()->rowCount(); ++r)
    if (cell(w, r, 0) == X) return r;
  return -1;
}

// A station's cells keyed by header.
std::map<QString, QString> station(const MainWindow& w, const QString& X) {
  std::map<QString, QString> cells;
  const int row = row_at(w, X);
  // An unknown station gives an empty map, and at() on that throws; tests that loop over stations
  // therefore assert that it is not empty first.
  if (row < 0) return cells;
  const QStringList headers = header_texts(w);
  for (int c = 0; c < headers.size(); ++c) cells[headers[c]] = cell(w, row, c);
  return cells;
}

// Counts the visible windows alone, since a closed one can remain a child of the main window until
// it is deleted.
std::vector<ShearChartsWindow*> chart_windows(const MainWindow& w) {
  std::vector<ShearChartsWindow*> out;
  for (ShearChartsWindow* c : w.findChildren<ShearChartsWindow*>())
    if (c->isVisible()) out.push_back(c);
  return out;
}

void close_charts(MainWindow& w) {
  for (ShearChartsWindow* c : chart_windows(w)) c->close();
  // Carries out deletions that closing has posted. processEvents leaves such events waiting when
  // no event loop is running, so settle() would not do.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(ShearBeamWindow, StartsPersianWithTheAashtoGroupHidden) {
  MainWindow w;
  w.show();
  settle();
  EXPECT_NE(find_window("Pre-StressConcrete/05-Beam-Bridge/03-Check Shear", "Shear-Beam"), nullptr);
  EXPECT_EQ(w.windowTitle(), u("تحلیل برش تیر پیش\u200cتنیده (ACI & AASHTO)"));
  EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(w.tab_widget()->currentWidget(), w.input_tab());
  EXPECT_EQ(w.tab_widget()->tabText(1), u("جدول محاسبات (Analysis Table)"));
  EXPECT_EQ(w.method_combo()->currentText(), "ACI 318");
  EXPECT_FALSE(w.group("group_aashto")->isVisible());
  EXPECT_EQ(w.group("group_geom")->title(), u("هندسه و مقطع"));
  // The field keeps the default in the form it was written, with its exponent, and not as a
  // reformatted number.
  EXPECT_EQ(w.entry("I")->text(), "5e10");
  EXPECT_EQ(w.entry("Ep")->text(), "195000");
  EXPECT_EQ(w.note_label()->text(), u("نکته: برای مقادیر X < d، برخی ستون\u200cها محاسبه نمی\u200cشوند."));
  // Before the first calculation the table has no columns, as these depend on the method that
  // computes the rows.
  EXPECT_EQ(w.results_table()->columnCount(), 0);
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  EXPECT_FALSE(w.chart_button()->isEnabled());
  EXPECT_FALSE(w.export_button()->isEnabled());

  // The AASHTO group comes and goes with its method and keeps what it holds.
  w.method_combo()->setCurrentIndex(1);
  // isVisible() also needs the window shown and the input tab in front, which holds here because
  // nothing has been calculated yet.
  EXPECT_TRUE(w.group("group_aashto")->isVisible());
  for (const QString& key : kAashtoFields) EXPECT_TRUE(w.entry(key)->isVisible()) << key.toStdString();
  type_field(w, "k", "0.3");
  w.method_combo()->setCurrentIndex(0);
  EXPECT_FALSE(w.group("group_aashto")->isVisible());
  EXPECT_EQ(w.entry("k")->text(), "0.3");
  // Calculate is never closed, whatever the fields hold.
  type_field(w, "bw", "abc");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
}

TEST(ShearBeamWindow, AciDefaultsFillTheAnalysisTable) {
  RecordingDialogs dialogs;
  MainWindow w;
  w.show();
  press_calculate(w);
  EXPECT_TRUE(dialogs.messages.empty());
  // A successful calculation brings the analysis tab to the front by itself.
  EXPECT_EQ(w.tab_widget()->currentWidget(), w.analysis_tab());
  ASSERT_EQ(w.results_table()->rowCount(), 97);
  ASSERT_EQ(w.results_table()->columnCount(), 20);
  // The window is still Persian, yet the map with its English headers matches, because the column
  // headers are the same in both languages.
  EXPECT_EQ(station(w, "3.00"), shear_beam_testing::aci_station_at_three_metres());
  // Mended: short of d the strength columns say they were not checked, instead of 0.00.
  const std::map<QString, QString> short_of_d = station(w, "0.50");
  EXPECT_EQ(short_of_d.at("Vi (kN)"), "304.00");
  EXPECT_EQ(short_of_d.at("Mmax (kN.m)"), "156.00");
  EXPECT_EQ(short_of_d.at("Vs_req (kN)"), u("بررسی نشده"));
  EXPECT_EQ(short_of_d.at("Mcre (kN.m)"), u("بررسی نشده"));
  EXPECT_TRUE(w.chart_button()->isEnabled());
  EXPECT_TRUE(w.export_button()->isEnabled());
  EXPECT_EQ(w.results_table()->item(0, 0)->textAlignment(), Qt::AlignCenter);
}

TEST(ShearBeamWindow, AashtoStationsOfTheWorkedExample) {
  MainWindow w;
  // The method is chosen before the first calculation, so there are no rows yet to compute again.
  w.method_combo()->setCurrentIndex(1);
  press_calculate(w);
  ASSERT_EQ(w.results_table()->columnCount(), 18);
  struct Case {
    const char* X;
    std::map<const char*, const char*> cells;
  };
  const Case cases[] = {
      {"0.90", {{"ε_s", "-0.000066"}, {"Beta", "5.06"}, {"Theta (deg)", "28.77"}, {"Vc (kN)", "765.15"},
                {"Av/s (mm²/mm)", "0.524938"}}},
      // Av/s mended: the demand's 0.134867 is raised to the minimum 0.524938.
      {"3.00", {{"ε_s", "0.002972"}, {"Beta", "1.49"}, {"Theta (deg)", "39.40"}, {"dv (mm)", "720.00"},
                {"Vc (kN)", "225.22"}, {"Vc+Vp (kN)", "308.55"}, {"Vu/φ (kN)", "355.83"},
                {"Av/s (mm²/mm)", "0.524938"}}},
      {"6.00", {{"ε_s", "0.006000"}, {"Theta (deg)", "50.00"}, {"Beta", "0.87"}}},
  };
  for (const Case& c : cases) {
    const std::map<QString, QString> cells = station(w, c.X);
    ASSERT_FALSE(cells.empty()) << c.X;
    for (const auto& [column, text] : c.cells) EXPECT_EQ(cells.at(u(column)), text) << c.X << ", " << column;
  }
}

// Mended: the rows always stand under the columns of the method that computed them; a change of
// method calculates again by the new one (or drops rows it cannot replace).
TEST(ShearBeamWindow, ChangingTheMethodCalculatesAgainByIt) {
  RecordingDialogs dialogs;
  MainWindow w;
  w.show();
  press_calculate(w);
  ASSERT_EQ(w.results_table()->columnCount(), 20);
  // Calculating has moved to the analysis tab; going back first lets the check below show that a
  // change of method doesn't switch tabs.
  w.tab_widget()->setCurrentWidget(w.input_tab());
  w.method_combo()->setCurrentIndex(1);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->columnCount(), 18);
  EXPECT_EQ(station(w, "3.00").at("Vc (kN)"), "225.22");  // by AASHTO LRFD, not ACI's 417.70
  EXPECT_EQ(station(w, "3.00").at("e(x) (mm)"), "200.00");
  EXPECT_EQ(w.tab_widget()->currentWidget(), w.input_tab());  // the user stays where they are

  // Inputs that do not compute: the rows of the other method go, with the reason.
  type_field(w, "A", "0");
  w.method_combo()->setCurrentIndex(0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, u("خطایی رخ داد: تقسیم بر صفر"));
  // Unlike a failed press of Calculate, a failed change of method clears the table: the old rows
  // would otherwise stand under a method that did not compute them.
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_EQ(w.results_table()->columnCount(), 0);
  EXPECT_FALSE(w.export_button()->isEnabled());
  EXPECT_FALSE(w.chart_button()->isEnabled());
}

TEST(ShearBeamWindow, AFailedCalculateLeavesTheLastSuccess) {
  RecordingDialogs dialogs;
  MainWindow w;
  w.show();
  press_calculate(w);
  // Calculate has just switched to the analysis tab; starting from the input tab shows that a
  // failure doesn't switch.
  w.tab_widget()->setCurrentWidget(w.input_tab());
  struct Case {
    const char* key;
    const char* text;
    QString message;
  };
  const Case cases[] = {
      {"Ep", "x", u("لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.")},  // hidden under ACI 318, still read
      {"bw", "", u("لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.")},
      {"fc", "-40", u("لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.")},
      {"Zb", "0", u("خطایی رخ داد: تقسیم بر صفر")},
  };
  for (const Case& c : cases) {
    // Kept and put back at the end of the round, so that each case has exactly one bad field.
    const QString before = w.entry(c.key)->text();
    w.entry(c.key)->setText(c.text);
    dialogs.messages.clear();
    press_calculate(w);
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.key;
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical) << c.key;
    EXPECT_EQ(dialogs.messages[0].title, u("خطا")) << c.key;
    EXPECT_EQ(dialogs.messages[0].text, c.message) << c.key;
    // The 97 rows of the first calculation remain, and so do the buttons that work on them.
    EXPECT_EQ(w.results_table()->rowCount(), 97) << c.key;
    EXPECT_EQ(w.tab_widget()->currentWidget(), w.input_tab()) << c.key;
    EXPECT_TRUE(w.export_button()->isEnabled()) << c.key;
    EXPECT_TRUE(w.chart_button()->isEnabled()) << c.key;
    w.entry(c.key)->setText(before);
  }
}

TEST(ShearBeamWindow, LanguageSwitchKeepsMethodTextsAndRows) {
  RecordingDialogs dialogs;
  MainWindow w;
  w.show();
  w.method_combo()->setCurrentIndex(1);
  // Differs from the default 15, so a language switch that reset the fields would show.
  type_field(w, "wL", "16");
  press_calculate(w);
  // Taken before the switch and compared after it: the numbers must come through unchanged while
  // the texts are translated.
  const QString vu = station(w, "3.00").at("Vu (kN)");
  w.language_combo()->setCurrentIndex(1);
  settle();
  EXPECT_EQ(w.language(), Language::en);
  EXPECT_EQ(w.layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(w.windowTitle(), "Prestressed Shear Analysis (ACI & AASHTO)");
  EXPECT_EQ(w.group("group_aashto")->title(), "AASHTO Specifics");
  // An ampersand is shown, not taken for a shortcut's mark.
  EXPECT_EQ(w.tab_widget()->tabText(0), "Inputs && Specifications");
  EXPECT_EQ(w.group("group_geom")->title(), "Geometry && Section");
  EXPECT_EQ(w.label("beta_in")->text(), u("Factor β (Input):"));
  EXPECT_EQ(w.label("method")->text(), "Method:");
  EXPECT_EQ(w.chart_button()->text(), "Show Charts");
  EXPECT_EQ(w.method_combo()->currentIndex(), 1);
  // isHidden() asks for the group's own state; isVisible() would be false here merely because
  // another tab is in front.
  EXPECT_FALSE(w.group("group_aashto")->isHidden());  // on the input tab, behind the analysis
  EXPECT_EQ(w.entry("wL")->text(), "16");
  EXPECT_EQ(w.language_combo()->itemText(0), u("فارسی"));  // filled once, never refilled
  ASSERT_EQ(w.results_table()->columnCount(), 18);
  EXPECT_EQ(station(w, "3.00").at("Vu (kN)"), vu);
  // The rows are worded again from the kept results, so even "not checked" follows the language
  // without a new calculation.
  EXPECT_EQ(station(w, "0.50").at("Beta"), "not checked");
  EXPECT_TRUE(dialogs.messages.empty());
  w.language_combo()->setCurrentIndex(0);
  settle();
  EXPECT_EQ(w.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(station(w, "0.50").at("Beta"), u("بررسی نشده"));
}

TEST(ShearBeamWindow, ExportWritesTheKeptNumbersUnderTheirMethodsHeaders) {
  RecordingDialogs dialogs;
  MainWindow w;
  press_calculate(w);
  // The calculation ran in Persian and the export follows in English, so the workbook has to take
  // the language of the moment it is written.
  w.language_combo()->setCurrentIndex(1);
  settle();
  QTemporaryDir dir;
  const XlsxBook book = export_workbook(w, dialogs, dir.filePath("shear.xlsx"));
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  EXPECT_EQ(dialogs.save_requests,
            (std::vector<RecordingDialogs::SaveRequest>{{"Save Excel", "Shear_Analysis.xlsx", "Excel Files (*.xlsx)"}}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::information);
  EXPECT_EQ(dialogs.messages[0].title, "Success");
  EXPECT_EQ(dialogs.messages[0].text, "File saved successfully.");
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& rows = book.sheets[0].rows;
  // One header row and 97 stations.
  ASSERT_EQ(rows.size(), 98u);
  EXPECT_EQ(cell_texts(rows[0]).size(), 20);
  EXPECT_EQ(rows[0][0].toString(), "X (m)");
  EXPECT_EQ(rows[0][19].toString(), "Vs_req (kN)");
  // The header row shifts the stations by one: 3.0 m is station 26 and so row 27.
  EXPECT_DOUBLE_EQ(rows[27][0].toDouble(), 3.0);
  EXPECT_NEAR(rows[27][13].toDouble(), 897.98, 0.005);  // Mcre at full precision
  // The text would be equal if the rounded table cell had been exported in place of the number.
  EXPECT_NE(rows[27][13].toString(), "897.98");
  EXPECT_EQ(rows[2][13].toString(), "not checked");  // X = 0.5

  // Cancelled: nothing written, nothing said.
  dialogs.messages.clear();
  QTest::mouseClick(w.export_button(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(ShearBeamWindow, ChartWindowsOfTheKeptStations) {
  RecordingDialogs dialogs;
  MainWindow w;
  w.show();
  press_calculate(w);
  QTest::mouseClick(w.chart_button(), Qt::LeftButton);
  QTest::mouseClick(w.chart_button(), Qt::LeftButton);
  settle();
  // Both windows show the same stations, so it doesn't matter which one comes first.
  std::vector<ShearChartsWindow*> charts = chart_windows(w);
  ASSERT_EQ(charts.size(), 2u);  // each press another window
  ShearChartsWindow* chart = charts[0];
  EXPECT_FALSE(chart->isModal());
  EXPECT_EQ(chart->parentWidget(), &w);
  EXPECT_EQ(chart->windowTitle(), u("نمودارهای تحلیل (Analysis Charts)"));
  EXPECT_NE(chart->toolbar(), nullptr);
  EXPECT_EQ(chart->scroll_area()->widget()->findChild<plot::FigureCanvas*>(), chart->canvas());
  const plot::Figure& figure = chart->canvas()->figure();
  EXPECT_DOUBLE_EQ(figure.height_inches, 15.0);
  ASSERT_EQ(figure.axes.size(), 3u);
  const auto lines = figure.axes[0].all<plot::Line>();
  ASSERT_FALSE(lines.empty());
  // Stations short of d have no strength values, so the first point drawn is at 900 mm.
  EXPECT_DOUBLE_EQ(lines[0]->x.front(), 0.9);  // the curves start at d
  EXPECT_EQ(figure.axes[1].all<plot::Line>().size(), 3u);  // Vc, Vci, Vcw
  EXPECT_EQ(figure.axes[2].all<plot::Line>().size(), 4u);  // Mmax, Mu, Mcre, Md
  // The pointers in charts, and the figure and lines read from them, must not be used after this;
  // the list is filled again below.
  close_charts(w);

  // A depth beyond half the span leaves no station to draw.
  w.language_combo()->setCurrentIndex(1);
  // 15000 mm is 15 m, beyond the 10 m half span, so the calculation succeeds but leaves every
  // station unchecked and the figure holds a message in place of curves.
  type_field(w, "d", "15000");
  press_calculate(w);
  QTest::mouseClick(w.chart_button(), Qt::LeftButton);
  settle();
  charts = chart_windows(w);
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0]->windowTitle(), "Analysis Charts");
  const plot::Figure& empty = charts[0]->canvas()->figure();
  ASSERT_EQ(empty.axes.size(), 1u);
  const auto texts = empty.axes[0].all<plot::Text>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "No data for X >= d region.");
  close_charts(w);
}

TEST(ShearBeamWindow, ChartsFollowTheMethodThatComputedTheRows) {
  MainWindow w;
  w.show();
  w.method_combo()->setCurrentIndex(1);
  press_calculate(w);
  QTest::mouseClick(w.chart_button(), Qt::LeftButton);
  settle();
  const std::vector<ShearChartsWindow*> charts = chart_windows(w);
  ASSERT_EQ(charts.size(), 1u);
  // Two strength curves and one moment curve, against three and four under ACI 318, show that the
  // charts go by the rows' method.
  const plot::Figure& figure = charts[0]->canvas()->figure();
  ASSERT_EQ(figure.axes.size(), 3u);
  EXPECT_EQ(figure.axes[1].all<plot::Line>().size(), 2u);  // Vc, Vp
  EXPECT_EQ(figure.axes[2].all<plot::Line>().size(), 1u);  // Mu
  close_charts(w);
}

TEST(ShearBeamWindow, RenderAfterTheWorkedExample) {
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  load_app_fonts();
  // The direction belongs to the whole application, so it is put back at the end for the tests
  // that run afterwards.
  const Qt::LayoutDirection before = QApplication::layoutDirection();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  {
    // The inner block destroys the window, and its chart window with it, before the direction is
    // restored.
    MainWindow w;
    w.resize(1366, 728);
    w.show();
    w.method_combo()->setCurrentIndex(1);
    settle();
    // Grabbed before calculating, which would bring the analysis tab to the front.
    w.grab().save(folder + "/shear_beam_window_inputs_fa.png");
    press_calculate(w);
    settle();
    w.grab().save(folder + "/shear_beam_window_fa.png");
    w.language_combo()->setCurrentIndex(1);
    settle();
    w.grab().save(folder + "/shear_beam_window_en.png");
    // Changing the method calculates again, so the charts opened next show the ACI curves.
    w.method_combo()->setCurrentIndex(0);
    QTest::mouseClick(w.chart_button(), Qt::LeftButton);
    settle();
    ShearChartsWindow* chart = chart_windows(w).front();
    chart->grab().save(folder + "/shear_beam_charts_window.png");
    // The canvas sits in a scroll area, so the window's image shows the part in view and this one
    // the whole figure.
    chart->canvas()->grab().save(folder + "/shear_beam_charts_figure.png");
  }
  QApplication::setLayoutDirection(before);
}
