/*
 * Draws the shear charts to images through the whole chain: default_girder, calculate,
 * shear_charts, then render_figure. One test runs both design methods, the other a girder too deep
 * to have anything to plot. Each checks only the pixel size, and a PNG is saved just when
 * render_folder gives a folder, so the charts' looks are judged by eye.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_charts.h"
#include "plot/figure_canvas_gui.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::ShearBeam;

// The charts of the default girder by both methods; CORVALEN_RENDER_DIR keeps the images.
TEST(ShearChartsRender, DefaultGirderBothMethods) {
  const std::pair<Method, const char*> cases[] = {{Method::aci_318, "shear_charts_aci.png"},
                                                  {Method::aashto_lrfd, "shear_charts_aashto.png"}};
  for (const auto& [method, file] : cases) {
    const auto out = calculate(shear_beam_testing::default_girder(method), Language::en);
    ASSERT_TRUE(out.ok());
    // ACI is drawn in English and AASHTO in Persian, so two images show both methods and both
    // languages.
    const QImage image = plot::render_figure(shear_charts(out->payload, method == Method::aci_318 ? Language::en
                                                                                                    : Language::fa));
    EXPECT_EQ(image.size(), QSize(1000, 1500));
    const QString dir = corvalen::testing::render_folder();
    if (!dir.isEmpty()) image.save(dir + "/" + file);
  }
}

TEST(ShearChartsRender, NoData) {
  Inputs in = shear_beam_testing::default_girder();
  // A depth of 15 m lies beyond the girder's last station at 10 m, which leaves a single message
  // to draw.
  in.d = 15000;
  const auto out = calculate(in, Language::en);
  ASSERT_TRUE(out.ok());
  const QImage image = plot::render_figure(shear_charts(out->payload, Language::fa));
  const QString dir = corvalen::testing::render_folder();
  if (!dir.isEmpty()) image.save(dir + "/shear_charts_no_data.png");
  EXPECT_EQ(image.size(), QSize(1000, 1500));
}
