/*
 * Paints the section view straight onto an image, without a dialog, and compares one pixel in the
 * concrete and one in the margin for a rectangle and a tee. The images are also saved when a
 * render folder is set.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view.h"
#include "plot/painting.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::CheckMoment;

TEST(SectionViewRender, RectangleAndTee) {
  Inputs tee = check_moment_testing::default_inputs();
  tee.section = SectionShape::tee;
  tee.b = 600;
  tee.bw = 300;
  tee.Hf = 100;
  const std::pair<Inputs, const char*> cases[] = {{check_moment_testing::default_inputs(), "section_rect.png"},
                                                  {tee, "section_tee.png"}};
  // The file name doubles as the label of a failed pixel check.
  for (const auto& [in, file] : cases) {
    const auto view = make_section_view(section_view_inputs(in));
    ASSERT_TRUE(view.ok());
    const QSize size(500, 600);
    const QImage image = plot::paint_picture(size, [&](QPainter& p) { paint_section_view(p, size, view.value()); });
    // Inside the section, away from the bars: the section's grey.
    EXPECT_EQ(image.pixelColor(200, 300), QColor(240, 240, 240)) << file;
    // The concrete's pixel also serves the tee: at the 0.477 px per mm of the layout test, its 300
    // mm web spans about x = 150 to 293.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white)) << file;
    const QString dir = corvalen::testing::render_folder();
    if (!dir.isEmpty()) image.save(dir + "/" + file);
  }
}
