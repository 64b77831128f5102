/*
 * Draws sample figures, saves them as PNG files in one folder under the system's temporary
 * directory, and checks automatically only their pixel sizes and that each save succeeded. How the
 * drawings look is left to the person who opens them. Three tests build a Figure, pass it to
 * render_figure and save the returned image; the last one fills the axes of a real window and
 * grabs that window instead. The tests share nothing but the folder, so they can run in any order.
 */
#include <QDir>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

#include "plot/figure_canvas_gui.h"
#include "support/qt_printers.h"

using namespace corvalen::plot;

namespace {

// The folder name is fixed, so a later run overwrites the images of the one before. mkpath also
// succeeds when the folder already exists. Its result isn't checked here; a folder that could not
// be made shows up as a failed save in the calling test.
QString sample_dir() {
  const QString dir = QDir::temp().filePath("corvalen_plot_samples");
  QDir().mkpath(dir);
  return dir;
}

// Every primitive on one figure of three stacked axes, written for a person to look at.
Figure every_primitive() {
  // At 100 pixels per unit this gives the 800 x 900 image the test expects.
  Figure fig(8, 9);
  fig.tight_layout = true;
  // Must come before the blocks below, which index axes 0 to 2.
  fig.subplots(3);
  {
    Axes& a = fig.axes[0];
    a.set_title("Stress-Strain $\\sigma_{ti}$ and $\\phi V_c$", 14, true);
    a.title_style.format = TextFormat::math;
    a.x.label = "Strain [mm/mm]";
    a.y.label = "Stress [MPa]";
    a.grid.shown = true;
    a.grid.stroke = Stroke{Qt::gray, 0.8, LineStyle::dashed, 0.6};
    std::vector<double> x, y1, y2;
    // 51 points from 0 to 0.05. At the last one the root is sqrt(0.05 * 20) = 1, so the curves end
    // at 1000 and 800, and the upper one just reaches the horizontal line drawn at 1000.
    for (int i = 0; i <= 50; ++i) {
      x.push_back(i * 0.001);
      y1.push_back(1000 * std::sqrt(i * 0.001 * 20));
      y2.push_back(800 * std::sqrt(i * 0.001 * 20));
    }
    a.plot(x, y1, Stroke{named_color("#10B981"), 2.5, LineStyle::solid, 1}, "Low Relaxation");
    // Kept as a reference so that the format and marker set below reach the curve stored in the
    // axes; a copy would leave the drawn one unchanged.
    auto& l2 = a.plot(x, y2, Stroke{named_color("#3B82F6"), 2.5, LineStyle::dashed, 1},
                      "$\\sigma_{ts}$ (Final Tension)");
    l2.label_format = TextFormat::math;
    l2.marker = Marker::square;
    a.axhline(1000, Stroke{named_color("#EF4444"), 2, LineStyle::dotted, 1}, "fpu = 1860.0 MPa");
    a.axvline(0.025, Stroke{Qt::blue, 1.5, LineStyle::dash_dot, 1});
    // The mask needs one flag per x value; all of them true fills the band over the whole length.
    a.fill_between(x, y1, y2, Qt::red, 0.2, "Band").where = std::vector<bool>(x.size(), true);
    a.show_legend(LegendPlace::lower_right);
  }
  {
    Axes& a = fig.axes[1];
    a.set_title("نمودار تنش-کرنش (Stress-Strain)", 12, true);
    a.x.label = "Time (Hours)";
    a.x.scientific = true;
    // With these limits the ticks up to 87600, of order 4, have 10^4 taken out, since an order
    // equal to the upper limit already counts as outside.
    a.x.power_low = 0;
    a.x.power_high = 4;
    std::vector<double> x{0, 20000, 40000, 60000, 87600}, y{1, 3, 2, 5, 4};
    auto& l = a.plot(x, y, Stroke{Qt::black, 1.5, LineStyle::solid, 1}, "V<sub>u</sub> (Factored)");
    l.label_format = TextFormat::rich;
    l.marker = Marker::circle;
    // The first pair is the point the arrow leads to, here the curve's second point; the second
    // pair is where the text goes.
    a.annotate("Vu = 288.00 kN", {20000, 3}, {30000, 4.5});
    // Placed by fractions of the axes box, not by data values: 0.5 is the middle of the width,
    // whereas 0.5 hours would lie at the far left of this axis.
    a.text({0.5, 0.1}, "axes text centred, bold red", TextStyle{11, true, Qt::red, HAlign::center,
                                                                 VAlign::center, 0, TextFormat::plain},
           Coords::axes);
    a.show_legend(LegendPlace::best);
  }
  {
    Axes& a = fig.axes[2];
    // Equal aspect keeps the circle round. The limits leave 50 units around the 300 x 500
    // rectangle, which is where the two size labels and the dimension at y = 520 find room.
    a.equal_aspect = true;
    a.set_xlim(-50, 350);
    a.set_ylim(-50, 550);
    a.rectangle(0, 0, 300, 500, PatchStyle{named_color("lightgray"), Qt::black, 1, LineStyle::solid, 1});
    a.circle(40, 50, 10, PatchStyle{Qt::black, Qt::black, 1, LineStyle::solid, 1});
    a.polygon({{100, 100}, {200, 100}, {150, 200}}, PatchStyle{Qt::blue, Qt::darkBlue, 2, LineStyle::solid, 0.4});
    TextStyle rot{10, false, Qt::black, HAlign::center, VAlign::center, 90, TextFormat::plain};
    a.text({-20, 250}, "h = 500.0", rot);
    a.text({150, -20}, "b = 300.0", TextStyle{10, false, Qt::black, HAlign::center, VAlign::center, 0,
                                             TextFormat::plain});
    a.dimension({0, 520}, {300, 520}, "300");
    a.text({200, 400}, "offset +5pt", {}).offset = {5, 5};
    a.x.label = "Width (mm)";
    a.y.label = "Height (mm)";
    a.grid.shown = true;
  }
  return fig;
}

}  // namespace

TEST(FigureSamples, EveryPrimitiveRendersAtTheFigureSize) {
  const Figure fig = every_primitive();
  const QImage image = render_figure(fig);
  EXPECT_EQ(image.size(), QSize(800, 900));
  ASSERT_TRUE(image.save(sample_dir() + "/every_primitive.png"));
}

// The second rectangle spans 0.45 to 1.11, so its labels are centred at 0.45 + 0.66 / 2 = 0.78;
// the text for the bare stretch before it is centred at 0.45 / 2 = 0.225.
TEST(FigureSamples, HiddenAxesBandsAsTheStirrupRegionsDrawThem) {
  Figure fig(10, 2);
  Axes& a = fig.add_axes();
  a.axis_hidden = true;
  a.set_xlim(0, 6);
  a.set_ylim(0, 1);
  const TextStyle centred{10, false, Qt::black, HAlign::center, VAlign::bottom, 0, TextFormat::plain};
  a.rectangle(0, 0.4, 6, 0.2, PatchStyle{named_color("lightgray"), Qt::black, 1, LineStyle::solid, 1});
  a.rectangle(0.45, 0.4, 0.66, 0.2, PatchStyle{named_color("gray"), Qt::black, 1, LineStyle::solid, 1});
  a.text({0.78, 0.7}, "Φ10.0@(100)", centred);
  a.text({0.78, 0.2}, "X1", centred);
  a.text({0.225, 0.3}, "No Reinforcement (up to d)", centred);
  const QImage image = render_figure(fig);
  EXPECT_EQ(image.size(), QSize(1000, 200));
  ASSERT_TRUE(image.save(sample_dir() + "/stirrup_regions.png"));
}

TEST(FigureSamples, LogAxisAndScientificTicks) {
  Figure fig;
  Axes& a = fig.add_axes();
  a.x.scale = Scale::log;
  a.x.label = "t (days)";
  a.y.label = "K$_c$";
  a.y.label_style.format = TextFormat::math;
  std::vector<double> x, y;
  // x runs from 10^0 to 10^4, starting at 1 because a log axis cannot show zero. y is a quarter of
  // the exponent, so the curve is a straight line from 0 to 1 on this axis.
  for (int i = 0; i <= 40; ++i) {
    x.push_back(std::pow(10.0, i / 10.0));
    y.push_back(std::log10(x.back()) / 4);
  }
  a.plot(x, y, Stroke{Qt::black, 1.5, LineStyle::dashed, 1}, "V/S = 63.5");
  // A single marker without a line. It lies on the curve, as log10(365) / 4 is about 0.64.
  a.plot({365}, {0.64}, Stroke{Qt::red, 1, LineStyle::none, 1}).marker = Marker::circle;
  a.show_legend();
  a.grid.shown = true;
  const QImage image = render_figure(fig);
  EXPECT_EQ(image.size(), QSize(640, 480));
  ASSERT_TRUE(image.save(sample_dir() + "/log_axis.png"));
}

#include "frame/figure_window_gui.h"

TEST(FigureSamples, FigureWindowWithItsNavigationBar) {
  auto* window = new corvalen::FigureWindow();
  Axes& a = window->axes();
  // The middle value lies on the straight line between the ends: 288 - 0.45 * (288 - 36) / 3 =
  // 250.2. The right half is a separate curve with mirrored values, so no stroke joins 36 to -36
  // at x = 3.
  a.plot({0, 0.45, 3}, {288, 250.2, 36}, Stroke{QColor(0, 0, 255), 1.5, LineStyle::solid, 1});
  a.plot({3, 5.55, 6}, {-36, -250.2, -288}, Stroke{QColor(0, 0, 255), 1.5, LineStyle::solid, 1});
  a.axvline(3, Stroke{QColor(0, 0, 255), 1.5, LineStyle::dashed, 1});
  a.annotate("Vu = 288.00 kN", {0, 288}, {0.1, 293});
  a.annotate("Vu = -288.00 kN", {6, -288}, {5.9, -293});
  a.x.label = "Length (m)";
  a.y.label = "Shear Force (kN)";
  a.title = "Shear Diagram";
  a.grid.shown = true;
  // Called once the axes are filled and before the grab, so the picture holds the finished
  // diagram.
  window->show_figure();
  ASSERT_TRUE(window->grab().save(sample_dir() + "/figure_window.png"));
  window->close();
}
