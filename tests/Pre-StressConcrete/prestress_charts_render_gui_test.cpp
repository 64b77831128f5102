/*
 * Draws the figures of three prestressed calculators from their default inputs and saves them as
 * PNG files for viewing. For each calculator the result is computed once and then handed to its
 * chart functions, in one or both languages. The girder is drawn a second time as a tee with the
 * other strand profile. The checks cover only that an image was made and written, not what it
 * shows.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood_chart.h"
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_chart.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_charts.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_tables.h"
#include "plot/figure_canvas_gui.h"
#include "support/render_folder.h"

using namespace corvalen;

namespace {

// The function returns void because ASSERT needs that. A failed ASSERT leaves only this function,
// so the caller still goes on to the remaining figures.
void save(const plot::Figure& figure, const QString& folder, const char* name) {
  const QImage image = plot::render_figure(figure);
  ASSERT_FALSE(image.isNull()) << name;
  EXPECT_TRUE(image.save(folder + "/" + name + ".png")) << name;
}

}  // namespace

// Renders the prestressed calculators' chart figures of their worked examples into
// CORVALEN_RENDER_DIR (skipped without it): for looking.
TEST(PrestressChartsRender, WorkedExampleFiguresToPng) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;

  // Empty braces mean the default inputs. The value is taken without asking ok() first, so the
  // defaults must always calculate.
  const RambergOsgood::Curves curves = RambergOsgood::calculate({}, Language::fa).value();
  save(RambergOsgood::chart(curves, Language::fa), folder, "ramberg_osgood_chart_fa");
  save(RambergOsgood::chart(curves, Language::en), folder, "ramberg_osgood_chart_en");

  namespace relaxation = StrandRelaxationCalculator;
  const relaxation::Relaxation r = relaxation::calculate({}, Language::en).value();
  save(relaxation::chart(r, relaxation::PlotMode::LR), folder, "relaxation_chart_lr");
  save(relaxation::chart(r, relaxation::PlotMode::SR), folder, "relaxation_chart_sr");
  save(relaxation::chart(r, relaxation::PlotMode::Comparison), folder, "relaxation_chart_comparison");

  namespace girder = StressBeamBridge;
  const girder::Result g = girder::calculate({}, Language::fa).value();
  // The stress and strand profile figures are drawn from the rows of the station table, not from
  // the result itself, so one set of rows serves all three calls below.
  const std::vector<QStringList> rows = girder::station_rows(g);
  save(girder::section_figure(g.geometry, Language::fa), folder, "girder_section_fa");
  save(girder::strand_position_figure(g.geometry, girder::strand_position(g.geometry, g.profile, 10000).value()),
       folder, "girder_strand_position_10000");
  save(girder::stress_figure(rows, Language::fa), folder, "girder_stresses_fa");
  save(girder::stress_figure(rows, Language::en), folder, "girder_stresses_en");
  save(girder::strand_profile_figure(rows, g.geometry, Language::en), folder, "girder_strand_profile_en");

  // Zero width and thickness take the bottom flange away, which leaves a T section. The two-line
  // profile is set on the same girder so that one more calculation covers both variants.
  girder::Inputs tee;
  tee.bbf = tee.tbf = 0;
  tee.profile = girder::Profile::two_line;
  const girder::Result t = girder::calculate(tee, Language::en).value();
  save(girder::section_figure(t.geometry, Language::en), folder, "girder_section_tee_en");
  save(girder::strand_profile_figure(girder::station_rows(t), t.geometry, Language::fa), folder,
       "girder_strand_profile_two_line_fa");
}
