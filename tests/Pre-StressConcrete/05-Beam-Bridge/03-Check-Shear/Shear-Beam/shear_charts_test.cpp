/*
 * Checks the figure that shear_charts builds from an analysis, as data and without drawing it. The
 * default girder gives three axes, one each for shear, resistance components and moments, whose
 * titles, line order and styles are pinned for each method. A girder deeper than its last station
 * gives one axes with a message instead. Sizes are asserted with ASSERT before elements are
 * indexed, so a missing line ends the test rather than reading past the end.
 */
#include <gtest/gtest.h>

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_analysis.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_charts.h"
#include "base/texts_literals.h"
#include "support/qt_printers.h"

using namespace corvalen;
using corvalen::texts_literals::u;
using namespace corvalen::ShearBeam;
using shear_beam_testing::analysis_of;
using shear_beam_testing::default_girder;

namespace {

// Labels come in the order in which the axes yield their lines, so comparing the list also fixes
// which line an index such as [3] means.
std::vector<QString> labels(const plot::Axes& axes) {
  std::vector<QString> found;
  for (const plot::Line* line : axes.all<plot::Line>()) found.push_back(line->label);
  return found;
}

}  // namespace

TEST(ShearCharts, AciChartsStartAtTheDepth) {
  const ShearAnalysis a = analysis_of(default_girder());
  const plot::Figure f = shear_charts(a, Language::en);
  EXPECT_EQ(f.width_inches, 10.0);
  EXPECT_EQ(f.height_inches, 15.0);
  EXPECT_TRUE(f.tight_layout);
  ASSERT_EQ(f.axes.size(), 3u);

  const plot::Axes& shear = f.axes[0];
  EXPECT_EQ(shear.title, "Design Shear Forces (Vu vs PhiVc)");
  EXPECT_TRUE(shear.title_style.bold);
  EXPECT_EQ(shear.y.label, "Force (kN)");
  EXPECT_TRUE(shear.legend.shown);
  EXPECT_EQ(shear.grid.stroke.style, plot::LineStyle::dotted);
  const auto lines = shear.all<plot::Line>();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->label, "$V_u$ (Factored Shear)");
  EXPECT_EQ(lines[0]->label_format, plot::TextFormat::math);
  EXPECT_EQ(lines[0]->stroke.color, QColor("blue"));
  EXPECT_EQ(lines[0]->stroke.width, 2.0);
  EXPECT_EQ(lines[0]->marker, plot::Marker::circle);
  EXPECT_EQ(lines[1]->label, "$\\phi V_c$ (Capacity)");
  EXPECT_EQ(lines[1]->stroke.style, plot::LineStyle::dashed);
  // Stations lie 0.1 m apart here: (10.0 - 0.9) / 0.1 + 1 = 92 points.
  ASSERT_EQ(lines[0]->x.size(), 92u);  // the stations from d = 0.9 m to 10.0 m
  EXPECT_EQ(lines[0]->x.front(), 0.9);
  EXPECT_EQ(lines[0]->x.back(), 10.0);
  const auto bands = shear.all<plot::Band>();
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0]->label, "Shear Reinf. Needed");
  EXPECT_EQ(bands[0]->alpha, 0.2);
  // The band covers exactly the stations where Vu is above φVc. The comparison is strict, so a
  // station where both are equal stays unshaded. The mask is indexed together with both lines' y
  // values, so all three must run over the same stations.
  for (std::size_t i = 0; i < bands[0]->where.size(); ++i)
    EXPECT_EQ(bands[0]->where[i], lines[0]->y[i] > lines[1]->y[i]) << i;

  EXPECT_EQ(f.axes[1].title, u("مؤلفه\u200cهای مقاومت ACI (ACI Components)"));
  EXPECT_EQ(labels(f.axes[1]), (std::vector<QString>{"$V_c = \\min(V_{ci}, V_{cw})$", "$V_{ci}$", "$V_{cw}$"}));
  EXPECT_EQ(f.axes[1].all<plot::Line>()[0]->stroke.width, 2.5);
  EXPECT_EQ(f.axes[2].title, "Moment Diagrams");
  EXPECT_EQ(f.axes[2].x.label, "Distance from Support X (m)");
  EXPECT_EQ(f.axes[2].y.label, "Moment (kN.m)");
  EXPECT_EQ(labels(f.axes[2]), (std::vector<QString>{"$M_{max}$", "$M_u$", "$M_{cre}$", "$M_d$"}));
  EXPECT_EQ(f.axes[2].all<plot::Line>()[3]->stroke.alpha, 0.8);
}

// The language is Persian here, yet the math labels stay the same, while the titles carry both
// Persian and English.
TEST(ShearCharts, AashtoChartsByTheMethodOfTheRows) {
  const ShearAnalysis a = analysis_of(default_girder(Method::aashto_lrfd));
  const plot::Figure f = shear_charts(a, Language::fa);
  ASSERT_EQ(f.axes.size(), 3u);
  EXPECT_EQ(f.axes[0].title, u("نمودار نیروی برشی طراحی (Design Shear Forces)"));
  EXPECT_EQ(f.axes[1].title, u("مؤلفه\u200cهای مقاومت AASHTO (AASHTO Components)"));
  EXPECT_EQ(labels(f.axes[1]), (std::vector<QString>{"$V_c$", "$V_p$"}));
  EXPECT_EQ(f.axes[2].title, u("نمودارهای لنگر خمشی (Moment Diagrams)"));
  EXPECT_EQ(labels(f.axes[2]), std::vector<QString>{"$M_u$"});
  // AASHTO rows keep φVc for the first chart although the table has no column for it.
  const auto phi_vc = f.axes[0].all<plot::Line>()[1];
  // The first plotted point is matched with row 5, not row 0, because the chart starts at the
  // depth and leaves out the rows before it. The factor 0.9 is φ.
  EXPECT_DOUBLE_EQ(phi_vc->y.front(), 0.9 * *a.rows[5][Key::Vc]);
}

TEST(ShearCharts, NoStationBeyondTheDepth) {
  Inputs in = default_girder();
  // With d at 15 m and the last station at 10 m, no row satisfies X >= d.
  in.d = 15000;
  const ShearAnalysis a = analysis_of(in);
  for (Language language : {Language::en, Language::fa}) {
    const plot::Figure f = shear_charts(a, language);
    ASSERT_EQ(f.axes.size(), 1u);
    const auto texts = f.axes[0].all<plot::Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, language == Language::en ? QString("No data for X >= d region.")
                                                       : u("داده\u200cای برای ناحیه X >= d وجود ندارد."));
    // The message is placed in the axes' own coordinates, since there are no data to place it by.
    EXPECT_EQ(texts[0]->coords, plot::Coords::axes);
    EXPECT_EQ(texts[0]->style.size, 14.0);
    EXPECT_EQ(texts[0]->style.color, QColor("red"));
    EXPECT_TRUE(f.axes[0].all<plot::Line>().empty());
  }
}
