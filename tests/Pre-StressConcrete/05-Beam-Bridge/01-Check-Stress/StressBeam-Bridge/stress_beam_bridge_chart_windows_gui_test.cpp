/*
 * Opens the four chart windows from the girder window's buttons and checks their titles, sizes,
 * contents and lifetime. The fixture calculates once in its constructor, so each test starts with
 * kept results and open buttons. A chart window takes its language and its data at the moment of
 * the press; later changes in the girder window don't reach it. The strand position window is the
 * one with controls of its own, and most checks on it follow the eccentricity along the span.
 */
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_chart_windows_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_window_gui.h"
#include "Pre-StressConcrete/card_window_testing_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::StressBeamBridge;

// The four chart windows as the girder window opens them on its kept results.
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct GirderCharts : ::testing::Test {
  // Comes before the window so that it is already recording while the fixture's constructor
  // calculates.
  RecordingDialogs dialogs;
  PrestressedBeamApp w;
  GirderCharts() { press_calculate(w); }
  template <class Chart = ChartWindow>
  Chart* open(const char* button) {
    // Counts the windows of the wanted class before and after the press. The newest one is
    // returned if there is exactly one more; otherwise the result is a null pointer, also when the
    // press opened a window of another class.
    const std::size_t before = open_charts<Chart>(w).size();
    w.view_button(button)->click();
    const std::vector<Chart*> charts = open_charts<Chart>(w);
    return charts.size() == before + 1 ? charts.back() : nullptr;
  }
};

}  // namespace

TEST_F(GirderCharts, EachButtonItsWindowTitledAndSizedInTheLanguageOfThePress) {
  struct Case {
    const char* button;
    const char* title_fa;
    const char* title_en;
    QRect geometry;
    // Size hint of the canvas in pixels. It comes to 100 pixels per inch: the stress figure of 10
    // by 8 inches gives 1000 by 800.
    QSize figure;
  };
  const Case cases[] = {
      {"section_button", "نمای مقطع تیر (Cross-Section View)", "I-Beam Cross-Section View", {150, 150, 700, 700},
       {800, 800}},
      {"strand_section_button", "موقعیت کابل در مقطع (Strand Position)", "Strand Position in Section",
       {150, 150, 750, 850}, {800, 800}},
      {"stress_charts_button", "نمودارهای تنش (Stress Charts)", "Stress Charts", {150, 150, 900, 800}, {1000, 800}},
      {"strand_profile_button", "پروفیل طولی کابل (Strand Profile)", "Longitudinal Strand Profile",
       {150, 150, 1000, 600}, {1000, 500}},
  };
  // The windows of the first language stay open during the second pass, which is why open compares
  // counts and does not expect a single window.
  for (Language language : {Language::fa, Language::en}) {
    switch_language(w, language);
    for (const Case& c : cases) {
      ChartWindow* chart = open(c.button);
      ASSERT_NE(chart, nullptr) << c.button;
      EXPECT_EQ(chart->windowTitle(), u(language == Language::fa ? c.title_fa : c.title_en)) << c.button;
      EXPECT_EQ(chart->requested_geometry(), c.geometry) << c.button;
      EXPECT_EQ(chart->canvas()->sizeHint(), c.figure) << c.button;
      EXPECT_FALSE(chart->isModal());
      // The girder window is the parent, so charts still open at the end of a test are deleted
      // with it.
      EXPECT_EQ(chart->parentWidget(), &w);
    }
  }
}

TEST_F(GirderCharts, TheSectionWithItsCentroidAndTheStationChartsFromTheTableTexts) {
  const plot::Figure& section = open("section_button")->canvas()->figure();
  ASSERT_EQ(section.axes.size(), 1u);
  EXPECT_EQ(section.axes[0].all<plot::Polygon>().at(0)->points.size(), 12u);
  EXPECT_EQ(section.axes[0].legend_labels(), std::vector<QString>{"Neutral Axis (Yo=550.00 mm)"});
  EXPECT_EQ(section.axes[0].title, u("شکل مقطع تیر"));
  EXPECT_TRUE(section.axes[0].equal_aspect);

  const plot::Figure& stresses = open("stress_charts_button")->canvas()->figure();
  ASSERT_EQ(stresses.axes.size(), 2u);
  const auto tension = stresses.axes[0].all<plot::Line>();
  ASSERT_EQ(tension.size(), 2u);
  EXPECT_EQ(tension[0]->label, "$\\sigma_{ti}$ (Initial Tension)");
  EXPECT_EQ(tension[0]->label_format, plot::TextFormat::math);
  // Stations run over half of the 20 m span: 21 points, 500 mm apart, from 0 to 10000 mm.
  EXPECT_EQ(tension[0]->x.size(), 21u);
  EXPECT_DOUBLE_EQ(tension[0]->x.back(), 10000.0);
  EXPECT_DOUBLE_EQ(tension[0]->y.front(), 8.64);  // the table's two decimals
  EXPECT_DOUBLE_EQ(tension[1]->y.back(), 0.84);
  EXPECT_EQ(stresses.axes[1].all<plot::Line>().size(), 3u);
  EXPECT_TRUE(stresses.axes[1].all<plot::ReferenceLine>().empty());  // no allowable lines

  const plot::Figure& profile = open("strand_profile_button")->canvas()->figure();
  const auto lines = profile.axes.at(0).all<plot::Line>();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2]->label, "Strand Profile (CGS)");
  EXPECT_DOUBLE_EQ(lines[2]->y.front(), 550.0);  // Yo − e_end
  EXPECT_DOUBLE_EQ(lines[2]->y.back(), 250.0);   // Yo − e0_mid
  EXPECT_EQ(profile.axes[0].y.min, -100.0);
  // 100 mm of room above the 1100 mm section, as the lower limit leaves 100 mm below it.
  EXPECT_EQ(profile.axes[0].y.max, 1200.0);
}

TEST_F(GirderCharts, TwoPressesTwoWindowsThatARecalculationLeavesAlone) {
  ChartWindow* first = open("stress_charts_button");
  ChartWindow* second = open("stress_charts_button");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  type_field(w, "W_L", "30");
  press_calculate(w);
  // The second line of the compression axes at mid-span. The first window still shows the old
  // 13.85 after the new calculation, while a window opened now must show a larger value.
  EXPECT_DOUBLE_EQ(first->canvas()->figure().axes[1].all<plot::Line>()[1]->y.back(), 13.85);
  ChartWindow* third = open("stress_charts_button");
  EXPECT_GT(third->canvas()->figure().axes[1].all<plot::Line>()[1]->y.back(), 13.85);
  // QPointer turns null when its object is destroyed, so it can be asked after the close, when the
  // plain pointer may no longer be used.
  const QPointer<ChartWindow> kept = first;
  first->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(kept.isNull());
  // The second and third windows remain.
  EXPECT_EQ(open_charts(w).size(), 2u);
}

// The slider and the spin box run over the whole span and move together, each change drawing
// the section once; beyond mid-span the strand sits where it sits in the first half.
TEST_F(GirderCharts, TheStrandPositionSliderAndSpinBoxInStep) {
  auto* window = open<SectionWithStrandWindow>("strand_section_button");
  ASSERT_NE(window, nullptr);
  QSlider* slider = window->slider();
  QSpinBox* spin = window->spin_box();
  EXPECT_EQ(slider->minimum(), 0);
  // The whole 20 m span in millimetres, not the half span that the stress charts cover.
  EXPECT_EQ(slider->maximum(), 20000);
  EXPECT_EQ(spin->maximum(), 20000);
  EXPECT_EQ(slider->value(), 0);
  EXPECT_EQ(slider->tickInterval(), 500);
  EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
  EXPECT_EQ(spin->singleStep(), 100);
  EXPECT_EQ(spin->suffix(), " mm");
  EXPECT_EQ(window->draws(), 1);
  EXPECT_EQ(window->info_label()->text(), "X: 0 mm | Eccentricity (e): 0.00 mm | Strand Height: 550.00 mm");

  slider->setValue(10000);
  EXPECT_EQ(spin->value(), 10000);
  // One more draw and not two: when the slider moves the spin box, the spin box's own change must
  // not draw the section again.
  EXPECT_EQ(window->draws(), 2);
  EXPECT_EQ(window->info_label()->text(),
            "X: 10000 mm | Eccentricity (e): 300.00 mm | Strand Height: 250.00 mm");
  const plot::Axes& at_mid = window->canvas()->figure().axes.at(0);
  EXPECT_EQ(at_mid.title, "X = 10000 mm");
  EXPECT_DOUBLE_EQ(at_mid.all<plot::Circle>().at(0)->cy, 250.0);
  EXPECT_DOUBLE_EQ(at_mid.all<plot::Circle>().at(0)->radius, 20.0);  // W / 25

  spin->setValue(15000);
  EXPECT_EQ(slider->value(), 15000);
  EXPECT_EQ(window->draws(), 3);
  // At 15000 mm the strand sits as at 20000 − 15000 = 5000 mm. The texts are compared from the
  // first bar on, because the X part in front of it differs.
  const QString beyond = window->info_label()->text();
  spin->setValue(5000);
  EXPECT_EQ(slider->value(), 5000);
  EXPECT_EQ(window->draws(), 4);
  EXPECT_EQ(window->info_label()->text().section('|', 1), beyond.section('|', 1));
  EXPECT_DOUBLE_EQ(window->calculate_eccentricity(15000).value(), window->calculate_eccentricity(5000).value());
  // The eccentricity fits a parabola from 0 at the end to 300 at mid-span: 300 × (1 − 0.5²) = 225
  // at a quarter of the span, and the height is 550 − 225 = 325.
  EXPECT_EQ(window->info_label()->text().section('|', 1).trimmed(), "Eccentricity (e): 225.00 mm | Strand Height: 325.00 mm");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GirderCharts, TheStrandPositionOfATwoLineProfile) {
  // The new profile type counts after the next calculation, since the chart window is built from
  // the kept results and not from the fields.
  w.option("profile_type")->setCurrentIndex(1);  // L1 = 6 m
  press_calculate(w);
  auto* window = open<SectionWithStrandWindow>("strand_section_button");
  ASSERT_NE(window, nullptr);
  // Half of the 6 m slope gives half of the 300 mm eccentricity, so 150, and a height of 550 − 150
  // = 400.
  window->spin_box()->setValue(3000);  // half-way down the sloped end part
  EXPECT_EQ(window->info_label()->text(), "X: 3000 mm | Eccentricity (e): 150.00 mm | Strand Height: 400.00 mm");
  // Past mid-span: 12000 mm mirrors to 8000 mm, which lies beyond the 6 m slope.
  window->slider()->setValue(12000);  // on the flat middle part
  EXPECT_EQ(window->info_label()->text(), "X: 12000 mm | Eccentricity (e): 300.00 mm | Strand Height: 250.00 mm");
}

TEST(GirderStrandPosition, APositionWithoutAFiniteEccentricityIsReportedAndNotDrawn) {
  RecordingDialogs dialogs;
  // Must be declared before the window. The window is a child on the stack and has to be destroyed
  // first; if the owner went first, it would delete a child that was never allocated with new.
  QWidget owner;
  Geometry g{500, 150, 800, 150, 500, 150, 550};
  SectionWithStrandWindow window(g, ProfileData{0, 300, 0, false, 0}, Language::en, &owner);  // a zero span
  // The window is still constructed and usable as an object, but the failed position leaves the
  // figure without axes and reports one error.
  EXPECT_EQ(window.draws(), 0);
  EXPECT_TRUE(window.canvas()->figure().axes.empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].text, "float division by zero");
  // The range follows the span, so a zero span leaves the slider nowhere to go.
  EXPECT_EQ(window.slider()->maximum(), 0);
}
