/*
 * Draws the interaction diagram and the column section from a real calculation and checks the
 * pixel sizes of the images. The calculated rows are turned into table cells and read back as plot
 * points, so the diagram starts from text and not from the raw numbers.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"
#include "Column/02-P-M/interaction/interaction_plot.h"
#include "Column/02-P-M/interaction/section_view.h"
#include "base/result_rows.h"
#include "plot/figure_canvas_gui.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::interaction;

// Renders the diagram (lines on, the user's items) and the section of the engine's hand-derived
// example; CORVALEN_RENDER_DIR keeps the images for a look.
TEST(InteractionFiguresRender, DiagramAndSectionOfTheWorkedSection) {
  PM::Inputs in;
  in.fc = 25, in.fy = 400, in.b = 400, in.h = 400;
  in.pu = 1000, in.mu = 150;
  in.layers = {make_layer(3, 20, 60), make_layer(2, 20, 200), make_layer(3, 20, 340)};
  const auto out = PM::calculate(in, Language::en);
  ASSERT_TRUE(out.ok());
  std::vector<QStringList> rows;
  const QStringList names = PM::texts().list(Language::en, "point_names");
  for (const ResultRow& row : out->steps.rows) rows.push_back(row_cells(row, names, 7));
  PlotOptions options;
  options.draw_lines = true;
  // The user's e, Pu and Mu. Mu / Pu is 150 mm, so an e of 200 mm keeps the e line apart from the
  // load point's line.
  const QImage diagram = plot::render_figure(interaction_figure(plot_points_from_rows(rows), {200.0, 1000.0, 150.0}, options));
  EXPECT_EQ(diagram.size(), QSize(1000, 800));

  const SectionInput section{400, 400, 40, in.layers};
  const QImage en = plot::render_figure(section_figure(section, Language::en));
  const QImage fa = plot::render_figure(section_figure(section, Language::fa));
  EXPECT_EQ(en.size(), QSize(800, 800));
  // With an empty folder name nothing is saved.
  const QString dir = corvalen::testing::render_folder();
  if (!dir.isEmpty()) {
    diagram.save(dir + "/pm_diagram.png");
    en.save(dir + "/pm_section_en.png");
    fa.save(dir + "/pm_section_fa.png");
  }
}
