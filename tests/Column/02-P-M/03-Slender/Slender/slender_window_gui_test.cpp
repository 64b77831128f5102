/*
 * Drives the slender column window as a user would: fields are typed, the option is ticked,
 * Calculate is pressed, and the table, buttons, messages and dialogs are read back. The helpers
 * type one worked column, so a test changes an input or two to reach its case. Dialogs are
 * examined by a callback put in ModalSeam before the click that opens them, and what it finds
 * comes out through captured locals.
 */
#include "Column/02-P-M/03-Slender/Slender/slender_window_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../interaction_window_driver_gui.h"
#include "Column/02-P-M/03-Slender/Slender/slender_column.h"
#include "Column/02-P-M/03-Slender/Slender/slender_details_dialog_gui.h"
#include "base/number_text.h"
#include "catalog/window_registry_gui.h"
#include "plot/figure_canvas_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using interaction::PlotDialog;
using interaction::SectionDialog;

namespace {

// Entries shown only while the option is ticked. Pu is left out because both modes use it, and the
// curvature choice because it is a combo box, reached through option() and not entry().
const char* const kSlenderKeys[] = {"m1", "m2", "k", "lu", "beta_dns"};

QCheckBox* slender_option(Slender::MainWindow& w) { return w.check("slender_check"); }

QPushButton* slender_details_button(Slender::MainWindow& w) { return w.view_button("slender_details_button"); }

using SlenderWindow = InteractionWindowTest<Slender::MainWindow>;

// The worked slender column: the engine's section with fc 30, Pu 1000 kN, M1 = M2 = 100 kN·m,
// K 1, Lu 4000 mm, β_dns as prefilled (0.6).
void type_worked_column(Slender::MainWindow& w, const char* lu = "4000") {
  // The section comes first and the click second, since the end moments, K and Lu are hidden until
  // the box is ticked. The click toggles, so a second call on the same window would untick it.
  type_worked_section(w, "30");
  QTest::mouseClick(slender_option(w), Qt::LeftButton);
  type_fields(w, {{"pu", "1000"}, {"m1", "100"}, {"m2", "100"}, {"k", "1"}, {"lu", lu}});
}

QStringList headers_of(const QTableWidget* table) {
  QStringList out;
  for (int c = 0; c < table->columnCount(); ++c) out << table->horizontalHeaderItem(c)->text();
  return out;
}

// The slender details as the dialog shows them, opened through the button.
std::vector<QStringList> shown_details(Slender::MainWindow& w, QString* title = nullptr) {
  std::vector<QStringList> rows;
  // The callback must be in place before the click, because it runs while the dialog opened by
  // that click exists. The cast to a reference throws if another kind of dialog opens.
  ModalSeam::inspect() = [&](QDialog& d) {
    auto& dialog = dynamic_cast<Slender::SlenderDetailsDialog&>(d);
    if (title) *title = dialog.windowTitle();
    EXPECT_EQ(headers_of(dialog.table()), Slender::texts().list(w.language(), "slender_details_headers"));
    for (int r = 0; r < dialog.table()->rowCount(); ++r) rows.push_back(row_texts(dialog.table(), r));
    render(dialog, "slender_details_dialog");
  };
  QTest::mouseClick(slender_details_button(w), Qt::LeftButton);
  // The callback holds rows and title by reference, so it is dropped before they go out of scope.
  ModalSeam::inspect() = nullptr;
  return rows;
}

}  // namespace

TEST_F(SlenderWindow, StartsWithTheOptionUntickedAndMuShown) {
  EXPECT_NE(find_window("Column/02-P-M/03-Slender", "Slender"), nullptr);
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("نمودار تعامل P-M ستون"));
  EXPECT_FALSE(slender_option(w)->isChecked());
  EXPECT_EQ(slender_option(w)->text(), QString::fromUtf8("بررسی ستون لاغر؟"));
  // Prefilled, so type_worked_column leaves it alone; the worked numbers depend on this 0.6.
  EXPECT_EQ(w.entry("beta_dns")->text(), "0.6");
  EXPECT_EQ(w.option("curvature")->currentText(), QString::fromUtf8("انحنا ساده"));
  EXPECT_TRUE(w.entry("mu")->isVisible());
  for (const char* key : kSlenderKeys) EXPECT_FALSE(w.entry(key)->isVisible()) << key;
  EXPECT_FALSE(w.option("curvature")->isVisible());
  EXPECT_EQ(buttons(w), (Buttons{false, false, false, false, false}));
  EXPECT_FALSE(slender_details_button(w)->isEnabled());
  EXPECT_EQ(slender_details_button(w)->text(), QString::fromUtf8("نمایش جزئیات لاغری"));
  EXPECT_GE(w.calculate_button()->minimumHeight(), 40);
  // The window has to fit a 1366 by 768 screen with 40 pixels of height to spare, so it may need
  // at most 728.
  EXPECT_LE(w.minimumSizeHint().width(), 1366);
  EXPECT_LE(w.minimumSizeHint().height(), 768 - 40);
}

// Ticked, the end moments and the rest take Mu's place; texts stay while hidden, and the gate
// examines only the inputs shown.
TEST_F(SlenderWindow, TheOptionSwitchesInputsAndTheGate) {
  type_worked_section(w, "30");
  type_field(w, "mu", "abc");
  EXPECT_EQ(buttons(w), (Buttons{false, false, false, false, false}));
  QTest::mouseClick(slender_option(w), Qt::LeftButton);
  EXPECT_FALSE(w.entry("mu")->isVisible());
  EXPECT_FALSE(w.label("mu")->isVisible());
  for (const char* key : kSlenderKeys) EXPECT_TRUE(w.entry(key)->isVisible()) << key;
  EXPECT_TRUE(w.option("curvature")->isVisible());
  EXPECT_FALSE(w.calculate_button()->isEnabled());  // Pu and the slender inputs are required
  EXPECT_TRUE(w.section_button()->isEnabled());     // "abc" in the hidden Mu is not examined
  type_fields(w, {{"pu", "1000"}, {"m1", "100"}, {"m2", "100"}, {"k", "1"}});
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  type_field(w, "lu", "4000");
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  // Each case changes one input of a form that passes. An empty or zero β_dns is accepted and a
  // negative one is not; zero is refused for Pu and for M2, the divisor of the end-moment ratio.
  struct Case {
    const char* key;
    const char* text;
    bool calculate;
  } cases[] = {{"beta_dns", "", true}, {"beta_dns", "0", true}, {"beta_dns", "-0.1", false},
               {"pu", "0", false},     {"m2", "0", false},      {"e", "-1", false}};
  for (const Case& c : cases) {
    const QString before = w.entry(c.key)->text();
    type_field(w, c.key, c.text);
    EXPECT_EQ(w.calculate_button()->isEnabled(), c.calculate) << c.key << " = '" << c.text << "'";
    // Putting the old text back keeps the cases independent; otherwise the first refused input
    // would hold the button off for the rest.
    type_field(w, c.key, before);
  }
  // Unticked, Mu comes back with its text and the slender inputs keep theirs.
  QTest::mouseClick(slender_option(w), Qt::LeftButton);
  EXPECT_TRUE(w.entry("mu")->isVisible());
  EXPECT_EQ(w.entry("mu")->text(), "abc");
  EXPECT_EQ(w.entry("lu")->text(), "4000");
  // The "abc" in Mu is examined again now that the field is shown.
  EXPECT_FALSE(w.calculate_button()->isEnabled());
  EXPECT_TRUE(dialogs.messages.empty());
}

// r = 115.47 mm, λ = 34.64, Cm = 1.00, δ = 1.19, Mc = 118.69 kN·m; the minimum moment
// Pu (15 + 0.03 h) = 27.00 kN·m (the tenfold smaller 16.20 printed beside the example takes 0.003 h).
TEST_F(SlenderWindow, WorkedExampleMagnifiesTheMomentAndChecksPuMc) {
  type_worked_column(w);
  press_calculate(w);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(column(w, 3).mid(0, 5), (QStringList{"0.52", "0.65", "0.65", "0.90", "0.90"}));
  EXPECT_EQ(cell(w, 0, 2), "0.00");
  // e is the moment over Pu: 100 kN·m / 1000 kN = 100 mm with M2, and 118.69 kN·m / 1000 kN =
  // 118.69 mm with Mc.
  EXPECT_EQ(cell(w, 5, 6), QString::fromUtf8("ρg = 1.57%; e (with M2) = 100.00 mm; e (with Mc) = 118.69 mm; "
                                             "نقطه داخل یا روی منحنی طراحی است"));
  EXPECT_EQ(buttons(w), (Buttons{true, true, true, true, true}));
  EXPECT_TRUE(slender_details_button(w)->isEnabled());
  // Filled: columns 200, 150, 150, 100, 150, 150 and 300 wide, header and rows at least 50 high.
  const int widths[] = {200, 150, 150, 100, 150, 150, 300};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(w.results_table()->columnWidth(c), widths[c]) << c;
  EXPECT_GE(w.results_table()->horizontalHeader()->height(), 50);
  for (int r = 0; r < 6; ++r) EXPECT_GE(w.results_table()->rowHeight(r), 50) << r;
  render_at_screen_sizes(w, "slender_window_fa");

  QString title;
  const std::vector<QStringList> details = shown_details(w, &title);
  ASSERT_EQ(details.size(), 11u);
  EXPECT_EQ(details[0], (QStringList{"λ", "34.64", ""}));
  EXPECT_EQ(details[1], (QStringList{"r", "115.47", "mm"}));
  EXPECT_EQ(details[7], (QStringList{"Cm", "1.00", ""}));
  EXPECT_EQ(details[8], (QStringList{"δ", "1.19", ""}));
  EXPECT_EQ(details[9], (QStringList{"M2_min", "27.00", "kN.m"}));
  EXPECT_EQ(details[10], (QStringList{"Mc", "118.69", "kN.m"}));
  EXPECT_EQ(title, QString::fromUtf8("جزئیات محاسبات لاغری"));

  // Double curvature: Cm 0.20, δ below 1 taken as the whole number 1, Mc = M2.
  choose(w, "curvature", 1);
  press_calculate(w);
  const std::vector<QStringList> doubled = shown_details(w);
  ASSERT_EQ(doubled.size(), 11u);
  // Cm = 0.6 − 0.4 · 100/100 = 0.2, and 0.2 / (1 − 1000 / (0.75 · 8469.09)) is about 0.24, which
  // is raised to 1. Mc is then 1 · 100 = 100 kN·m.
  EXPECT_EQ(doubled[7], (QStringList{"Cm", "0.20", ""}));
  EXPECT_EQ(doubled[8], (QStringList{"δ", "1", ""}));
  EXPECT_EQ(doubled[10], (QStringList{"Mc", "100.00", "kN.m"}));
  EXPECT_TRUE(cell(w, 5, 6).contains("e (with Mc) = 100.00 mm"));

  // In English: the labels and the details dialog follow, the rows keep their calculation's texts.
  w.language_combo()->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(slender_option(w)->accessibleName(), "Check Slender Column?");
  EXPECT_EQ(w.option("curvature")->currentText(), "Double Curvature");
  EXPECT_EQ(cell(w, 0, 0), "A (Pure Compression)");
  EXPECT_EQ(shown_details(w, &title).size(), 11u);
  EXPECT_EQ(title, "Slender Calculation Details");
  render_at_screen_sizes(w, "slender_window_en");
}

// λ = K Lu / r is held against a limit of 22. With r = 115.47, Lu 2540 gives 21.997 and needs no
// magnification, while Lu 2541 gives 22.006 and does, so one millimetre turns the button on.
TEST_F(SlenderWindow, SlendernessLimitDecidesTheDetailsButton) {
  type_worked_column(w, "2540");
  press_calculate(w);
  EXPECT_EQ(cell(w, 5, 6), QString::fromUtf8("ρg = 1.57%; نیاز به طراحی برای ستون لاغر نیست; e (with M2) = 100.00 mm; "
                                             "e (with Mc) = 100.00 mm; نقطه داخل یا روی منحنی طراحی است"));
  EXPECT_FALSE(slender_details_button(w)->isEnabled());
  type_field(w, "lu", "2541");
  press_calculate(w);
  EXPECT_TRUE(slender_details_button(w)->isEnabled());
  EXPECT_FALSE(cell(w, 5, 6).contains(QString::fromUtf8("نیاز به طراحی")));
  EXPECT_TRUE(dialogs.messages.empty());
}

// At Pu ≥ 0.75 Pc the column buckles: a warning, no verdict, no δ and no Mc, and no load point.
TEST_F(SlenderWindow, InstabilityIsReportedWithoutAVerdict) {
  type_worked_column(w);
  // For this column 0.75 Pc = 0.75 · 8469.09 = 6351.82 kN, so 7000 lies past the limit.
  type_field(w, "pu", "7000");
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::warning);
  EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8("هشدار"));
  EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("ستون ناپایدار است (Pu ≥ 0.75 Pc): ابعاد مقطع را افزایش دهید"));
  // 100 kN·m / 7000 kN = 14.29 mm. The part with Mc is absent because an unstable column has no
  // Mc.
  EXPECT_EQ(cell(w, 5, 6), QString::fromUtf8("ρg = 1.57%; e (with M2) = 14.29 mm; "
                                             "ستون ناپایدار است (Pu ≥ 0.75 Pc): ابعاد مقطع را افزایش دهید"));
  QStringList names;
  for (const QStringList& row : shown_details(w)) names << row[0];
  EXPECT_EQ(names, (QStringList{"λ", "r", "Ig", "Ag", "Ec", "EI_eff", "Pc", "Cm", "M2_min"}));
  // The checks live inside the callback, so without this flag the test would pass even if no plot
  // opened.
  bool opened = false;
  ModalSeam::inspect() = [&](QDialog& d) {
    opened = true;
    auto& plot = dynamic_cast<PlotDialog&>(d);
    // The user's items are drawn only with the lines on. Without this click the load point would
    // be missing for any column, and its absence would prove nothing.
    QTest::mouseClick(plot.toggle_lines_button(), Qt::LeftButton);
    for (const QString& label : plot.canvas()->figure().axes.at(0).legend_labels()) EXPECT_FALSE(label.startsWith("User Pu"));
  };
  QTest::mouseClick(w.view_button("plot_button"), Qt::LeftButton);
  EXPECT_TRUE(opened);
}

// Show Slender Details keeps the state the last Calculate gave it; a failure drops it.
TEST_F(SlenderWindow, SlenderDetailsFollowTheLastCalculation) {
  type_worked_column(w);
  press_calculate(w);
  type_field(w, "e", "abc");
  // The bad text closes the five gated buttons at once, but the details belong to a finished
  // calculation and stay available.
  EXPECT_EQ(buttons(w), (Buttons{false, false, false, false, false}));
  EXPECT_TRUE(slender_details_button(w)->isEnabled());
  type_field(w, "e", "");
  // An end moment so small that their ratio overflows: a failure, worded by error_calculation.
  type_field(w, "m2", "1e-320");
  // 1e-320 is above zero, so the gate lets it through, but 100 / 1e-320 is about 1e322, past the
  // largest double of about 1.8e308.
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("خطا در محاسبات: خطای محدوده ریاضی (عددی بیش از اندازه بزرگ)"));
  EXPECT_FALSE(slender_details_button(w)->isEnabled());
  // The first and last buttons stay on because the inputs still pass; the three between go off
  // with the lost result.
  EXPECT_EQ(buttons(w), (Buttons{true, false, false, false, true}));
}

// The plot's load point is (Mc of the last calculation, Pu as typed when it opens); the plot and the
// section go full screen and back.
TEST_F(SlenderWindow, PlotTakesMcAndBothFiguresGoFullScreen) {
  type_worked_column(w);
  press_calculate(w);
  // Pu changes after Calculate, so 900 can only come from the field, and 118.69, found with Pu
  // 1000, only from the stored result.
  type_field(w, "pu", "900");
  bool opened = false;
  ModalSeam::inspect() = [&](QDialog& d) {
    opened = true;
    auto& plot = dynamic_cast<PlotDialog&>(d);
    ASSERT_NE(plot.fullscreen_button(), nullptr);
    EXPECT_EQ(plot.fullscreen_button()->text(), QString::fromUtf8("تمام صفحه"));
    QTest::mouseClick(plot.toggle_lines_button(), Qt::LeftButton);
    const plot::Axes& axes = plot.canvas()->figure().axes.at(0);
    // Counted from the end because the load point and then its line are added last, however many
    // e-lines come before them.
    const plot::Line* cross = axes.all<plot::Line>().at(axes.all<plot::Line>().size() - 2);
    EXPECT_EQ(cross->marker, plot::Marker::cross);
    // Mc is not rounded when stored, so it is compared as two-decimal text; Pu comes from the
    // typed text and compares exactly.
    EXPECT_EQ(fixed(cross->x.at(0)), "118.69");
    EXPECT_EQ(cross->y, std::vector<double>{900.0});
    // The slender window's plot reads the two-decimal cells of its table.
    EXPECT_EQ(axes.all<plot::Line>()[0]->y[1], parse_input_number(cell(w, 1, 1)).value);
    QTest::mouseClick(plot.fullscreen_button(), Qt::LeftButton);
    EXPECT_TRUE(plot.isFullScreen());
    QApplication::processEvents();
    render(plot, "slender_plot_dialog_fullscreen");
    QTest::mouseClick(plot.fullscreen_button(), Qt::LeftButton);
    EXPECT_FALSE(plot.isFullScreen());
    EXPECT_EQ(plot.fullscreen_button()->text(), QString::fromUtf8("تمام صفحه"));
  };
  QTest::mouseClick(w.view_button("plot_button"), Qt::LeftButton);
  EXPECT_TRUE(opened);

  opened = false;
  ModalSeam::inspect() = [&](QDialog& d) {
    opened = true;
    auto& section = dynamic_cast<SectionDialog&>(d);
    ASSERT_NE(section.fullscreen_button(), nullptr);
    QTest::mouseClick(section.fullscreen_button(), Qt::LeftButton);
    EXPECT_TRUE(section.isFullScreen());
    QApplication::processEvents();
    render(section, "slender_section_dialog_fullscreen");
    QTest::mouseClick(section.fullscreen_button(), Qt::LeftButton);
    EXPECT_FALSE(section.isFullScreen());
  };
  QTest::mouseClick(w.section_button(), Qt::LeftButton);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(dialogs.messages.empty());
}
