/*
 * Checks the figure that chart() builds from calculated Curves: stress against strain on the first
 * axes, absolute error on the second. calculate() supplies the data, chart() turns it into plot
 * structures, and the tests read those back without opening a window. The expected series come
 * from the same Curves object, so the checks cover which series goes where, its stroke and its
 * text, and leave the numbers themselves aside.
 */
#include <gtest/gtest.h>

#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood_chart.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::RambergOsgood;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Takes value() straight away, so it relies on the default Inputs calculating without a failure.
Curves default_curves() { return calculate(Inputs{}, Language::en).value(); }

void expect_stroke(const plot::Stroke& s, const char* color, double width, plot::LineStyle style) {
  EXPECT_EQ(s.color, QColor(color));
  EXPECT_DOUBLE_EQ(s.width, width);
  EXPECT_EQ(s.style, style);
}

}  // namespace

TEST(RambergOsgoodChart, StressCurvesOverTheUltimateStrengthLine) {
  const Curves c = default_curves();
  const plot::Figure f = chart(c, Language::en);
  EXPECT_DOUBLE_EQ(f.width_inches, 10.0);
  EXPECT_DOUBLE_EQ(f.height_inches, 10.0);
  EXPECT_DOUBLE_EQ(f.dpi, 100.0);
  EXPECT_TRUE(f.tight_layout);
  EXPECT_DOUBLE_EQ(f.tight_pad, 4.0);
  // Asserted, not just expected, because the checks below index axes 0 and 1.
  ASSERT_EQ(f.axes.size(), 2u);

  const plot::Axes& top = f.axes[0];
  const auto lines = top.all<plot::Line>();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->x, c.strain);
  EXPECT_EQ(lines[0]->y, c.stress_lr);
  EXPECT_EQ(lines[1]->y, c.stress_sr);
  expect_stroke(lines[0]->stroke, "#10B981", 2.5, plot::LineStyle::solid);
  expect_stroke(lines[1]->stroke, "#3B82F6", 2.5, plot::LineStyle::dashed);
  const auto cap = top.all<plot::ReferenceLine>();
  ASSERT_EQ(cap.size(), 1u);
  EXPECT_EQ(cap[0]->orientation, plot::ReferenceLine::Orientation::horizontal);
  EXPECT_DOUBLE_EQ(cap[0]->value, 1860.0);
  expect_stroke(cap[0]->stroke, "#EF4444", 2.0, plot::LineStyle::dotted);
  // The labels run curves first, reference line last; the other test relies on that order when it
  // takes back() as the fpu entry.
  EXPECT_EQ(top.legend_labels(),
            std::vector<QString>({"Low Relaxation", "Stress-Relieved", "fpu = 1860.0 MPa"}));
  EXPECT_EQ(top.legend.place, plot::LegendPlace::lower_right);

  const plot::Axes& bottom = f.axes[1];
  const auto errors = bottom.all<plot::Line>();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0]->y, c.error_lr);
  EXPECT_EQ(errors[1]->y, c.error_sr);
  expect_stroke(errors[0]->stroke, "#EF4444", 2.0, plot::LineStyle::solid);
  expect_stroke(errors[1]->stroke, "#F59E0B", 2.0, plot::LineStyle::dashed);
  EXPECT_EQ(bottom.legend_labels(), std::vector<QString>({"Error: Low Relaxation", "Error: Stress-Relieved"}));
  EXPECT_EQ(bottom.legend.place, plot::LegendPlace::best);

  for (const plot::Axes& a : f.axes) {
    EXPECT_DOUBLE_EQ(a.title_style.size, 14.0);
    EXPECT_TRUE(a.title_style.bold);
    EXPECT_DOUBLE_EQ(a.title_pad, 15.0);
    EXPECT_DOUBLE_EQ(a.x.label_style.size, 12.0);
    EXPECT_DOUBLE_EQ(a.y.label_style.size, 12.0);
    EXPECT_TRUE(a.grid.shown);
    EXPECT_EQ(a.grid.stroke.style, plot::LineStyle::dashed);
    EXPECT_DOUBLE_EQ(a.grid.stroke.alpha, 0.6);
  }
}

TEST(RambergOsgoodChart, TitlesFollowTheLanguageAndLegendsStayEnglish) {
  Inputs in;
  in.fpu = 1860.5;
  const Curves c = calculate(in, Language::fa).value();
  const struct {
    Language language;
    const char *window, *top, *bottom, *strain, *stress, *error;
  } cases[] = {
      {Language::fa, "نمودارها", "نمودار تنش-کرنش (Stress-Strain)", "نمودار قدر مطلق درصد خطا (Absolute Error-Strain)",
       "کرنش (Strain) [mm/mm]", "تنش (Stress) [MPa]", "قدر مطلق درصد خطا (Absolute Error) [%]"},
      {Language::en, "Charts", "Stress-Strain Diagram", "Absolute Error-Strain Diagram", "Strain [mm/mm]",
       "Stress [MPa]", "Absolute Error [%]"},
  };
  for (const auto& e : cases) {
    const plot::Figure f = chart(c, e.language);
    EXPECT_EQ(chart_window_title(e.language), u(e.window));
    EXPECT_EQ(f.axes[0].title, u(e.top));
    EXPECT_EQ(f.axes[1].title, u(e.bottom));
    EXPECT_EQ(f.axes[0].x.label, u(e.strain));
    // Both axes carry the same strain label; only the y labels differ.
    EXPECT_EQ(f.axes[1].x.label, u(e.strain));
    EXPECT_EQ(f.axes[0].y.label, u(e.stress));
    EXPECT_EQ(f.axes[1].y.label, u(e.error));
    EXPECT_EQ(f.axes[0].legend_labels().back(), "fpu = 1860.5 MPa");
  }
}
