/*
 * Checks the girder's figures and the geometry behind them as data, without windows. A default
 * girder is calculated once per test or case; its section, its strand profile and the texts of its
 * station table then feed the separate figure functions. The stress and profile figures are built
 * from the table's two-decimal texts, not from the unrounded results, so the expected values carry
 * that rounding. Lengths in the figures are in millimetres, with heights measured from the bottom
 * fibre and widths from the section's axis of symmetry.
 */
#include <gtest/gtest.h>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_charts.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_tables.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::StressBeamBridge;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The argument is the span in metres; everything else keeps its default. The value is taken
// without a check, so the span must be one that calculate accepts.
Result girder(double L = 20.0) {
  Inputs in;
  in.L = L;
  return calculate(in, Language::en).value();
}

std::vector<double> shown(const std::vector<QStringList>& rows, int column) {
  std::vector<double> out;
  for (const QStringList& row : rows) out.push_back(row[column].toDouble());
  return out;
}

// The four limits are dereferenced, so the figure must have set them all. Equal aspect belongs to
// the view, since otherwise the section would look stretched.
void expect_view(const plot::Axes& a, double x_min, double x_max, double y_min, double y_max) {
  EXPECT_DOUBLE_EQ(*a.x.min, x_min);
  EXPECT_DOUBLE_EQ(*a.x.max, x_max);
  EXPECT_DOUBLE_EQ(*a.y.min, y_min);
  EXPECT_DOUBLE_EQ(*a.y.max, y_max);
  EXPECT_TRUE(a.equal_aspect);
}

}  // namespace

TEST(StressBeamBridgeCharts, SectionOutlineOfEachShape) {
  const Geometry I{500, 150, 800, 150, 500, 150, 550};
  // The points run counterclockwise from the bottom left corner, and the comparison fixes that
  // start and direction. Half widths are 500 / 2 = 250 for the flanges and 150 / 2 = 75 for the
  // web; the heights add up as 150, 150 + 800 = 950 and 950 + 150 = 1100.
  EXPECT_EQ(section_outline(I),
            std::vector<QPointF>({{-250, 0}, {250, 0}, {250, 150}, {75, 150}, {75, 950}, {250, 950}, {250, 1100},
                                  {-250, 1100}, {-250, 950}, {-75, 950}, {-75, 150}, {-250, 150}}));
  const SectionView v = section_view(I);  // margin 0.2 × 1100
  // The 220 mm margin is taken from the height and used sideways too: −250 − 220 = −470 and 1100 +
  // 220 = 1320.
  EXPECT_DOUBLE_EQ(v.x_min, -470);
  EXPECT_DOUBLE_EQ(v.x_max, 470);
  EXPECT_DOUBLE_EQ(v.y_min, -220);
  EXPECT_DOUBLE_EQ(v.y_max, 1320);

  // The fifth and sixth numbers, the bottom flange's width and height, are zero. The outline keeps
  // its points for the missing flange, but they collapse: the first onto the axis at 0 and the
  // fourth onto the foot of the web at 150 / 2 = 75.
  const Geometry T{600, 150, 800, 150, 0, 0, 600};
  const std::vector<QPointF> t = section_outline(T);
  EXPECT_EQ(t[0], QPointF(0, 0));  // no bottom flange: the web stands on the bottom fibre
  EXPECT_EQ(t[3], QPointF(75, 0));
  // With the web and the bottom flange gone, the remaining points may lie on the axis or on the
  // corners of the 500 by 150 rectangle and nowhere between.
  const Geometry rectangle{500, 150, 0, 0, 0, 0, 75};
  for (const QPointF& p : section_outline(rectangle)) {
    EXPECT_TRUE(p.y() == 0 || p.y() == 150) << p.y();
    EXPECT_TRUE(p.x() == 0 || std::abs(p.x()) == 250) << p.x();
  }
}

// The section alone, drawn more heavily than in the strand position figure: darker fill, more
// opaque and a thicker edge. The centroid is a reference line at a fixed height and not a line
// with points of its own, so it is looked up under its own type.
TEST(StressBeamBridgeCharts, CrossSectionWithItsCentroid) {
  const Result r = girder();
  const plot::Figure f = section_figure(r.geometry, Language::en);
  EXPECT_DOUBLE_EQ(f.width_inches, 8.0);
  EXPECT_DOUBLE_EQ(f.height_inches, 8.0);
  EXPECT_FALSE(f.tight_layout);
  ASSERT_EQ(f.axes.size(), 1u);
  const plot::Axes& a = f.axes[0];
  const auto outline = a.all<plot::Polygon>();
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0]->points.size(), 12u);
  EXPECT_EQ(outline[0]->style.fill, QColor("#9CA3AF"));
  EXPECT_EQ(outline[0]->style.edge, QColor("#374151"));
  EXPECT_DOUBLE_EQ(outline[0]->style.alpha, 0.8);
  EXPECT_DOUBLE_EQ(outline[0]->style.edge_width, 2.0);
  const auto centroid = a.all<plot::ReferenceLine>();
  ASSERT_EQ(centroid.size(), 1u);
  EXPECT_DOUBLE_EQ(centroid[0]->value, 550.0);
  EXPECT_EQ(centroid[0]->stroke.style, plot::LineStyle::dash_dot);
  EXPECT_EQ(centroid[0]->stroke.color, QColor("#EF4444"));
  EXPECT_TRUE(a.legend.shown);
  EXPECT_EQ(a.legend_labels(), std::vector<QString>({"Neutral Axis (Yo=550.00 mm)"}));
  // Same limits as section_view gives for this section, so the figure has to use that view.
  expect_view(a, -470, 470, -220, 1320);
  EXPECT_EQ(a.title, "I-Beam Cross Section");
  EXPECT_TRUE(a.title_style.bold);
  EXPECT_EQ(a.grid.stroke.style, plot::LineStyle::dashed);
  EXPECT_DOUBLE_EQ(a.grid.stroke.alpha, 0.5);
  EXPECT_EQ(section_figure(r.geometry, Language::fa).axes[0].title, u("شکل مقطع تیر"));
}

TEST(StressBeamBridgeCharts, StrandPositionAlongTheSpan) {
  const Result r = girder();
  // The 20 m span in whole millimetres, the upper end of the positions that can be asked for.
  EXPECT_EQ(position_maximum(r.profile), 20000);
  const StrandPosition mid = strand_position(r.geometry, r.profile, 10000).value();
  EXPECT_EQ(strand_position_info(mid), "X: 10000 mm | Eccentricity (e): 300.00 mm | Strand Height: 250.00 mm");
  // Mid-span is the mirror: 15000 and 5000 are both 5000 mm away from it.
  EXPECT_DOUBLE_EQ(strand_position(r.geometry, r.profile, 15000)->e, strand_position(r.geometry, r.profile, 5000)->e);

  const plot::Figure f = strand_position_figure(r.geometry, mid);
  const plot::Axes& a = f.axes.at(0);
  const auto strand = a.all<plot::Circle>();
  ASSERT_EQ(strand.size(), 1u);
  EXPECT_DOUBLE_EQ(strand[0]->cx, 0.0);
  // The strand's height is the centroid minus the eccentricity, 550 − 300 = 250.
  EXPECT_DOUBLE_EQ(strand[0]->cy, 250.0);
  EXPECT_DOUBLE_EQ(strand[0]->radius, 20.0);  // W/25
  EXPECT_EQ(strand[0]->style.fill, QColor(Qt::black));
  const auto outline = a.all<plot::Polygon>();
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0]->style.fill, QColor("#E5E7EB"));
  EXPECT_DOUBLE_EQ(outline[0]->style.alpha, 0.5);
  EXPECT_DOUBLE_EQ(outline[0]->style.edge_width, 1.5);
  EXPECT_EQ(a.legend_labels(), std::vector<QString>({"Neutral Axis (CGC)", "Strand Center (CGS)"}));
  EXPECT_EQ(a.legend.place, plot::LegendPlace::upper_right);
  EXPECT_EQ(a.title, "X = 10000 mm");
  EXPECT_EQ(a.grid.stroke.style, plot::LineStyle::dotted);
  expect_view(a, -470, 470, -220, 1320);

  // The span is a normal 20 m here, but with the flag set and the last length zero there is no
  // finite eccentricity at position 0. The result has to be a failure and not an infinite or NaN
  // height.
  const ProfileData broken{20.0, 300.0, 0.0, true, 0.0};
  EXPECT_FALSE(strand_position(r.geometry, broken, 0).ok());
}

TEST(StressBeamBridgeCharts, StressesAlongHalfTheSpanAsTheTableShowsThem) {
  // The same rows serve as input to the figure and as source of the expected numbers, so a curve
  // taken from the wrong column fails.
  const std::vector<QStringList> rows = station_rows(girder());
  const plot::Figure f = stress_figure(rows, Language::fa);
  EXPECT_DOUBLE_EQ(f.width_inches, 10.0);
  EXPECT_DOUBLE_EQ(f.height_inches, 8.0);
  EXPECT_TRUE(f.tight_layout);
  // Tight layout is on but with the library's own default padding, so the test compares with a
  // fresh Figure and not with a number.
  EXPECT_DOUBLE_EQ(f.tight_pad, plot::Figure().tight_pad);
  ASSERT_EQ(f.axes.size(), 2u);
  // Each row ties a table column to its axes, marker, dash style and label. Initial stresses are
  // solid with circles and final ones dashed with squares on both axes.
  const struct {
    int axes;
    int column;
    plot::Marker marker;
    plot::LineStyle style;
    const char* label;
  } series[] = {
      {0, 5, plot::Marker::circle, plot::LineStyle::solid, "$\\sigma_{ti}$ (Initial Tension)"},
      {0, 17, plot::Marker::square, plot::LineStyle::dashed, "$\\sigma_{ts}$ (Final Tension)"},
      {1, 8, plot::Marker::circle, plot::LineStyle::solid, "$\\sigma_{ci}$ (Initial Comp.)"},
      {1, 11, plot::Marker::square, plot::LineStyle::dashed, "$\\sigma_{cs}$ (Final Comp.)"},
      {1, 14, plot::Marker::triangle, plot::LineStyle::dash_dot, "$\\sigma_{sus}$ (Sustained Comp.)"},
  };
  // Counts the lines already checked on each of the two axes. The rows above must therefore stand
  // in the order in which the lines were added to their axes, though rows for different axes could
  // be mixed.
  int nth[2] = {0, 0};
  for (const auto& s : series) {
    const plot::Line& line = *f.axes[s.axes].all<plot::Line>().at(static_cast<std::size_t>(nth[s.axes]++));
    // Column 0 holds the distance from the start, shared by all five curves.
    EXPECT_EQ(line.x, shown(rows, 0));
    EXPECT_EQ(line.y, shown(rows, s.column)) << s.label;
    EXPECT_EQ(line.marker, s.marker) << s.label;
    EXPECT_EQ(line.stroke.style, s.style) << s.label;
    EXPECT_EQ(line.label, s.label);
    EXPECT_EQ(line.label_format, plot::TextFormat::math);
  }
  EXPECT_DOUBLE_EQ(f.axes[0].all<plot::Line>()[0]->y.back(), 3.54);  // the two-decimal value shown
  EXPECT_EQ(f.axes[0].title, u("تنش\u200cهای کششی در طول تیر"));
  EXPECT_EQ(f.axes[1].title, u("تنش\u200cهای فشاری در طول تیر"));
  EXPECT_EQ(stress_figure(rows, Language::en).axes[1].title, "Compressive Stresses along Beam");
  // The figure was asked for in Persian, which changes the titles; the axis labels are expected in
  // English all the same.
  for (const plot::Axes& a : f.axes) {
    EXPECT_DOUBLE_EQ(a.title_style.size, 12.0);
    EXPECT_EQ(a.x.label, "Distance from start (mm)");
    EXPECT_EQ(a.y.label, "Stress (MPa)");
    EXPECT_TRUE(a.legend.shown);
    EXPECT_EQ(a.grid.stroke.style, plot::LineStyle::dashed);
    EXPECT_DOUBLE_EQ(a.grid.stroke.alpha, 0.6);
    EXPECT_TRUE(a.all<plot::ReferenceLine>().empty());  // allowable stresses are not drawn
  }
}

TEST(StressBeamBridgeCharts, StrandProfileBetweenBottomAndTop) {
  const struct {
    double L;
    double last_height;
  } cases[] = {{20.0, 250.0}, {20.3, 250.07}};  // 20.3 m: mid-span is no station, e(10 m) = 299.93
  for (const auto& c : cases) {
    const Result r = girder(c.L);
    const plot::Figure f = strand_profile_figure(station_rows(r), r.geometry, Language::en);
    EXPECT_DOUBLE_EQ(f.width_inches, 10.0);
    EXPECT_DOUBLE_EQ(f.height_inches, 5.0);
    const plot::Axes& a = f.axes.at(0);
    const auto lines = a.all<plot::Line>();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->y, std::vector<double>({0.0, 0.0}));
    EXPECT_EQ(lines[1]->y, std::vector<double>({1100.0, 1100.0}));
    // The bottom and top lines have two points each and end at the last station, also for the
    // longer span.
    EXPECT_EQ(lines[0]->x, std::vector<double>({0.0, 10000.0}));
    EXPECT_EQ(lines[0]->stroke.color, QColor(Qt::black));
    const plot::Line& strand = *lines[2];
    EXPECT_DOUBLE_EQ(strand.y.front(), 550.0);  // Yo − e_end
    // A small tolerance, because 550 − 299.93 in floating point need not give exactly the double
    // written as 250.07.
    EXPECT_NEAR(strand.y.back(), c.last_height, 1e-9) << c.L;
    EXPECT_EQ(strand.stroke.color, QColor(Qt::blue));
    EXPECT_DOUBLE_EQ(strand.stroke.width, 3.0);
    const auto centroid = a.all<plot::ReferenceLine>();
    ASSERT_EQ(centroid.size(), 1u);
    EXPECT_DOUBLE_EQ(centroid[0]->value, 550.0);
    EXPECT_DOUBLE_EQ(centroid[0]->stroke.alpha, 0.7);
    EXPECT_EQ(centroid[0]->stroke.color, QColor(Qt::red));
    // The centroid is third in the legend but is not among the plain lines, which is why the
    // strand is lines[2] above and fourth here.
    EXPECT_EQ(a.legend_labels(),
              std::vector<QString>({"Beam Bottom", "Beam Top", "Neutral Axis (CGC)", "Strand Profile (CGS)"}));
    EXPECT_EQ(a.legend.place, plot::LegendPlace::upper_right);
    // 100 mm beyond the section at both ends, 0 − 100 and 1100 + 100.
    EXPECT_DOUBLE_EQ(*a.y.min, -100.0);
    EXPECT_DOUBLE_EQ(*a.y.max, 1200.0);
    EXPECT_DOUBLE_EQ(*a.x.min, 0.0);
    EXPECT_DOUBLE_EQ(*a.x.max, 10000.0);
    EXPECT_EQ(a.x.label, "Distance from Start (mm)");
    EXPECT_EQ(a.y.label, "Height from Bottom (mm)");
    EXPECT_EQ(a.title, "Strand Profile Along Beam (Half Span)");
    EXPECT_EQ(a.grid.stroke.style, plot::LineStyle::dotted);
  }
}

// Window titles depend on the kind and the language. They are separate from the titles inside the
// figures, which the tests above check.
TEST(StressBeamBridgeCharts, WindowTitles) {
  const struct {
    ChartKind kind;
    const char *fa, *en;
  } cases[] = {
      {ChartKind::section, "نمای مقطع تیر (Cross-Section View)", "I-Beam Cross-Section View"},
      {ChartKind::strand_section, "موقعیت کابل در مقطع (Strand Position)", "Strand Position in Section"},
      {ChartKind::stresses, "نمودارهای تنش (Stress Charts)", "Stress Charts"},
      {ChartKind::strand_profile, "پروفیل طولی کابل (Strand Profile)", "Longitudinal Strand Profile"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chart_window_title(c.kind, Language::fa), u(c.fa));
    EXPECT_EQ(chart_window_title(c.kind, Language::en), u(c.en));
  }
}
