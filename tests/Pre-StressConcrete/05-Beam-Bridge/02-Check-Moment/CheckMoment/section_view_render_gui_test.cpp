#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <gtest/gtest.h>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::CheckMoment;

namespace {

// Paints the picture as the section dialog does, to look at the geometry.
QImage paint(const SectionPicture& p, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(p.outline_edge, p.outline_width));
  painter.setBrush(p.outline_fill);
  painter.drawPolygon(QPolygon(QVector<QPoint>(p.outline.begin(), p.outline.end())));
  for (const PaintedCircle& c : p.circles) {
    painter.setPen(QPen(c.edge, c.edge_width));
    painter.setBrush(c.fill);
    painter.drawEllipse(c.box);
  }
  const QFont plain = painter.font();
  QFont dimension(QStringLiteral("Arial"), 10);
  dimension.setBold(true);
  for (const PaintedText& t : p.texts) {
    painter.setFont(t.dimension ? dimension : plain);
    painter.setPen(t.color);
    painter.drawText(t.at, t.text);
  }
  return image;
}

}  // namespace

TEST(SectionViewRender, RectangleAndTee) {
  Inputs tee = check_moment_testing::default_inputs();
  tee.section = SectionShape::tee;
  tee.b = 600;
  tee.bw = 300;
  tee.Hf = 100;
  const std::pair<Inputs, const char*> cases[] = {{check_moment_testing::default_inputs(), "section_rect.png"},
                                                  {tee, "section_tee.png"}};
  for (const auto& [in, file] : cases) {
    const auto view = make_section_view(section_view_inputs(in));
    ASSERT_TRUE(view.ok());
    const QSize size(500, 600);
    const QImage image = paint(layout_section_view(view.value(), size.width(), size.height()), size);
    // Inside the section, away from the bars: the section's grey.
    EXPECT_EQ(image.pixelColor(250, 300), QColor(240, 240, 240)) << file;
    const QString dir = corvalen::testing::render_folder();
    if (!dir.isEmpty()) image.save(dir + "/" + file);
  }
}
