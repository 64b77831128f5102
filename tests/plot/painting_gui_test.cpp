/*
 * Paints into 700 by 500 images with the drawing helpers, then either checks the pixels or saves
 * the picture to be looked at. One test draws a concrete section with a dimension on each side and
 * scans the whole image for the dimension colour. The other draws a sheet of beam, support, load
 * and leader helpers and compares nothing. Files are written only when render_folder() gives a
 * name: without one the first test still makes its checks, while the second is skipped.
 */
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "plot/painting.h"
#include "plot/painting_members.h"
#include "support/render_folder.h"

using namespace corvalen::plot;

namespace {

// A dimensioned section on every side, its labels upright and turned.
QImage dimensioned_section(const QRectF& section) {
  return paint_picture({700, 500}, [&](QPainter& p) {
    const DrawingStyle& s = drawing_style();
    paint_concrete(p, rectangle_path(section), s);
    paint_stirrup_section(p, section.adjusted(24, 24, -24, -24), 5, s);
    // For the 230 to 450 wide section of the test below, the three bars stand at x = 270, 340 and
    // 410, at y = 350.
    paint_bar_sections(p, bar_row(section.left() + 40, section.right() - 40, section.bottom() - 40, 3), 11, s);
    paint_dimension(p, outside_dimension(section, Side::below, 0, section.bottomLeft(), section.bottomRight(), s),
                    "b = 300", s);
    paint_dimension(p, outside_dimension(section, Side::above, 0, section.topLeft(),
                                         section.topLeft() + QPointF(20, 0), s),
                    "c", s);  // short: heads outside
    paint_dimension(p, outside_dimension(section, Side::left, 0, section.topLeft(), section.bottomLeft(), s), "h", s);
    paint_dimension(p, outside_dimension(section, Side::right, 0, section.topRight(), section.bottomRight(), s),
                    "h = 500", s, LabelTurn::along);
  });
}

// Each channel must lie within 39 of the style's colour, so slightly blended edge pixels still
// count: a channel of 100 matches 61 to 139.
bool is_dimension_colour(QColor c) {
  const QColor d = drawing_style().dimension;
  return std::abs(c.red() - d.red()) < 40 && std::abs(c.green() - d.green()) < 40 && std::abs(c.blue() - d.blue()) < 40;
}

}  // namespace

// The dimensions' ink (lines, heads, labels) falls only outside the section they measure.
TEST(PaintingPixels, DimensionInkStaysOutsideTheSection) {
  const QRectF section(230, 90, 220, 300);
  const QImage image = dimensioned_section(section);
  // Leaves columns 233 to 446 and rows 93 to 386.
  const QRect inside = section.toAlignedRect().adjusted(3, 3, -3, -3);  // clear of the outline's stroke
  int outside_ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (is_dimension_colour(image.pixelColor(x, y))) {
        EXPECT_FALSE(inside.contains(x, y)) << x << ", " << y;
        ++outside_ink;
      }
  // Without this count the test would pass on a picture with no dimensions at all, since the loop
  // would then check nothing.
  EXPECT_GT(outside_ink, 1000);
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
  const QString folder = corvalen::testing::render_folder();
  if (!folder.isEmpty()) image.save(QDir(folder).filePath("painting_dimensioned_section.png"));
}

// A sheet of the member helpers, for a look.
TEST(PaintingPixels, MemberHelpersSheet) {
  const QString folder = corvalen::testing::render_folder();
  // The skip leaves the test here, so nothing is painted without a folder to save in.
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  const QImage image = paint_picture({700, 500}, [](QPainter& p) {
    const DrawingStyle& s = drawing_style();
    const QRectF beam(60, 140, 580, 60);
    paint_concrete(p, rectangle_path(beam), s);
    // The positions run from x = 80 to 620 by 30, both ends included: 19 stirrups.
    paint_stirrups_elevation(p, stirrup_positions(beam.left() + 20, beam.right() - 20, 30), beam.top() + 10,
                             beam.bottom() - 10, 2, s);
    paint_bar_elevation(p, QLineF(beam.left() + 8, beam.bottom() - 14, beam.right() - 8, beam.bottom() - 14), 5, s,
                        QPointF(0, -30));
    paint_uniform_load(p, beam.left(), beam.right(), beam.top(), 40, "wu", s);
    paint_support(p, beam.bottomLeft(), SupportKind::pin, 26, s);
    paint_support(p, beam.bottomRight(), SupportKind::roller, 26, s);
    paint_ground(p, QPointF(60, 460), QPointF(60, 300), s);
    paint_moment(p, QPointF(300, 360), 40, 200, -220, s.load, s);
    paint_leader(p, QPointF(420, 330), Qt::AlignLeft | Qt::AlignVCenter, "leader", QPointF(360, 380), s.steel, s);
    paint_dashed_line(p, QPointF(100, 420), QPointF(600, 420), s);
  });
  image.save(QDir(folder).filePath("painting_members.png"));
}
