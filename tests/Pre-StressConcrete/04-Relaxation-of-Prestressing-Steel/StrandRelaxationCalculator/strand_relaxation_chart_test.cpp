/*
 * Checks the relaxation figures as data, without a window or any drawing. A calculated Relaxation
 * and a PlotMode go into chart, and the returned figure is taken apart into axes, lines, legends
 * and styles. Each figure has two axes with the same stresses, the first over years and the second
 * over hours. The style common to all three modes is checked in one helper, while the tests hold
 * what differs between modes.
 */
#include <gtest/gtest.h>

#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_chart.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::StrandRelaxationCalculator;

namespace {

// Takes the value without asking whether the calculation succeeded, so the years passed in must be
// a duration that calculate accepts.
Relaxation relaxation(long long years) {
  Inputs in;
  in.duration = years;
  return calculate(in, Language::en).value();
}

// Picks one field from every row through a pointer to member, so the test cases can name the
// expected curve as plain data.
std::vector<double> column(const Relaxation& r, double YearRow::*member) {
  std::vector<double> out;
  for (const YearRow& y : r.rows) out.push_back(y.*member);
  return out;
}

void expect_common_style(const plot::Figure& f) {
  EXPECT_DOUBLE_EQ(f.width_inches, 10.0);
  EXPECT_DOUBLE_EQ(f.height_inches, 10.0);
  EXPECT_DOUBLE_EQ(f.tight_pad, 4.0);
  // This ASSERT leaves the helper but not the test that called it.
  ASSERT_EQ(f.axes.size(), 2u);
  EXPECT_EQ(f.axes[0].x.label, "Time (Years)");
  EXPECT_EQ(f.axes[1].x.label, "Time (Hours)");
  EXPECT_EQ(f.axes[0].legend.place, plot::LegendPlace::lower_left);
  EXPECT_EQ(f.axes[1].legend.place, plot::LegendPlace::best);
  EXPECT_FALSE(f.axes[0].x.scientific);
  // Hours reach 350400 after 40 years, against 40 on the other axis, so scientific notation is
  // expected here and not on the years.
  const plot::Axis& hours = f.axes[1].x;
  EXPECT_TRUE(hours.scientific);
  EXPECT_EQ(hours.power_low, 0);
  EXPECT_EQ(hours.power_high, 4);
  for (const plot::Axes& a : f.axes) {
    EXPECT_EQ(a.y.label, "Relaxation Stress (fp) [MPa]");
    EXPECT_DOUBLE_EQ(a.title_style.size, 14.0);
    EXPECT_TRUE(a.title_style.bold);
    EXPECT_DOUBLE_EQ(a.title_pad, 15.0);
    EXPECT_DOUBLE_EQ(a.x.label_style.size, 12.0);
    EXPECT_EQ(a.grid.stroke.style, plot::LineStyle::dashed);
    EXPECT_DOUBLE_EQ(a.grid.stroke.alpha, 0.6);
  }
}

}  // namespace

// LR and SR run through the same checks; the member pointer in each case says which stress column
// must be drawn. A chart that mixed up the two columns would fail on the y values even with the
// right colour and legend.
TEST(StrandRelaxationChart, OneKindOverYearsAndHours) {
  const Relaxation r = relaxation(40);
  const struct {
    PlotMode mode;
    double YearRow::*stress;
    const char* color;
    const char* label;
    // Ends in "in " because the test appends Years or Hours, one for each axis.
    const char* title;
    const char* window;
  } cases[] = {
      {PlotMode::LR, &YearRow::fp_LR, "#10B981", "Low-Relaxation Stress (fp)",
       "Low-Relaxation Relaxation Stress (fp) vs. Time in ", "Low-Relaxation Relaxation Charts"},
      {PlotMode::SR, &YearRow::fp_SR, "#3B82F6", "Stress-Relieved Stress (fp)",
       "Stress-Relieved Relaxation Stress (fp) vs. Time in ", "Stress-Relieved Relaxation Charts"},
  };
  for (const auto& c : cases) {
    const plot::Figure f = chart(r, c.mode);
    expect_common_style(f);
    EXPECT_EQ(chart_window_title(c.mode), c.window);
    EXPECT_EQ(f.axes[0].title, QString(c.title) + "Years");
    EXPECT_EQ(f.axes[1].title, QString(c.title) + "Hours");
    const auto by_year = f.axes[0].all<plot::Line>();
    const auto by_hour = f.axes[1].all<plot::Line>();
    ASSERT_EQ(by_year.size(), 1u);
    ASSERT_EQ(by_hour.size(), 1u);
    EXPECT_EQ(by_year[0]->x.front(), 1.0);
    EXPECT_EQ(by_year[0]->x.back(), 40.0);
    EXPECT_EQ(by_hour[0]->x, column(r, &YearRow::hours));
    // Compared exactly and not within a tolerance: the chart has to pass the calculated stresses
    // on without rounding them.
    EXPECT_EQ(by_year[0]->y, column(r, c.stress));
    EXPECT_EQ(by_hour[0]->y, column(r, c.stress));
    EXPECT_EQ(by_year[0]->stroke.color, QColor(c.color));
    // The line is thicker over years, 2.5 against 2.0 over hours.
    EXPECT_DOUBLE_EQ(by_year[0]->stroke.width, 2.5);
    EXPECT_DOUBLE_EQ(by_hour[0]->stroke.width, 2.0);
    EXPECT_EQ(by_hour[0]->stroke.style, plot::LineStyle::solid);
    EXPECT_EQ(f.axes[0].legend_labels(), std::vector<QString>({c.label}));
    EXPECT_EQ(f.axes[1].legend_labels(), std::vector<QString>({c.label}));
  }
}

TEST(StrandRelaxationChart, BothKindsCompared) {
  const Relaxation r = relaxation(40);
  const plot::Figure f = chart(r, PlotMode::Comparison);
  expect_common_style(f);
  EXPECT_EQ(chart_window_title(PlotMode::Comparison), "Comparison of Low-Relaxation and Stress-Relieved");
  EXPECT_EQ(f.axes[0].title, "Relaxation Stress (fp) vs. Time in Years - Comparison");
  EXPECT_EQ(f.axes[1].title, "Relaxation Stress (fp) vs. Time in Hours - Comparison");
  // Both axes carry the same pair, LR first and SR second. The order matters to the legend labels
  // below, and the dashes tell SR from LR where colour alone would not.
  for (const plot::Axes& a : f.axes) {
    const auto lines = a.all<plot::Line>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->y, column(r, &YearRow::fp_LR));
    EXPECT_EQ(lines[1]->y, column(r, &YearRow::fp_SR));
    EXPECT_EQ(lines[0]->stroke.color, QColor("#10B981"));
    EXPECT_EQ(lines[0]->stroke.style, plot::LineStyle::solid);
    EXPECT_EQ(lines[1]->stroke.color, QColor("#3B82F6"));
    EXPECT_EQ(lines[1]->stroke.style, plot::LineStyle::dashed);
    // Holds on both axes here, whereas a single-kind chart draws its hour line at 2.0.
    EXPECT_DOUBLE_EQ(lines[1]->stroke.width, 2.5);
    EXPECT_EQ(a.legend_labels(), std::vector<QString>({"Low-Relaxation (LR)", "Stress-Relieved (SR)"}));
  }
}

// The shortest duration leaves one point per line, and the figure must still hold that point on
// both axes.
TEST(StrandRelaxationChart, SingleYearGivesSinglePoints) {
  const plot::Figure f = chart(relaxation(1), PlotMode::LR);
  EXPECT_EQ(f.axes[0].all<plot::Line>()[0]->x, std::vector<double>({1.0}));
  EXPECT_EQ(f.axes[1].all<plot::Line>()[0]->x, std::vector<double>({8760.0}));
}
