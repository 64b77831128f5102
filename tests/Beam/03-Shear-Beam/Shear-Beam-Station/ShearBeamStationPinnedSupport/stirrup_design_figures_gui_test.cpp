#include <QImage>
#include <gtest/gtest.h>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_figures.h"
#include "plot/figure_canvas_gui.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::ShearBeamStationPinnedSupport;

// Renders both plots of the worked example; CORVALEN_RENDER_DIR keeps the images for a look.
TEST(StirrupDesignFigures, RenderTheWorkedExample) {
  const Inputs in{40, 30, 6, 450, 300, 25, 2, 10, 400};
  const PlotValues values = calculate(in, Language::en).value().payload;
  const QImage diagram = plot::render_figure(shear_diagram_figure(values));
  const QImage regions = plot::render_figure(stirrup_regions_figure(values));
  EXPECT_EQ(diagram.size(), QSize(640, 480));
  EXPECT_EQ(regions.size(), QSize(1000, 200));
  // The beam band's light gray shows at mid-height near the left end (inside d).
  const QColor beam = regions.pixelColor(150, 100);
  EXPECT_EQ(beam, QColor(211, 211, 211));
  const QString dir = corvalen::testing::render_folder();
  if (!dir.isEmpty()) {
    diagram.save(dir + "/shear_diagram.png");
    regions.save(dir + "/stirrup_regions.png");
  }
}

// Light loads: the regions stay inside the half spans and no band runs backwards.
TEST(StirrupDesignFigures, RenderLightLoads) {
  const Inputs in{1, 1, 6, 450, 300, 25, 2, 10, 400};
  const PlotValues values = calculate(in, Language::en).value().payload;
  const QImage regions = plot::render_figure(stirrup_regions_figure(values));
  // Mid-span, at band height: the X2 bands' dark gray.
  EXPECT_EQ(regions.pixelColor(regions.width() / 2 - 20, 100), QColor(169, 169, 169));
  const QString dir = corvalen::testing::render_folder();
  if (!dir.isEmpty()) regions.save(dir + "/stirrup_regions_light.png");
}
