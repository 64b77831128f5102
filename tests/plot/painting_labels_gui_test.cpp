#include <QPainter>
#include <gtest/gtest.h>

#include "plot/painting.h"
#include "plot/painting_labels.h"

using namespace corvalen::plot;

namespace {

QImage label_image(Qt::LayoutDirection direction, const QString& text) {
  return paint_picture({220, 40}, [&](QPainter& p) {
    p.setLayoutDirection(direction);
    const QFont font = painted_view_font();
    paint_label(p, {text, QRectF(10, 10, 200, 20)}, Qt::black, font);
  });
}

}  // namespace

// Under the right-to-left direction of the Persian windows a number, a unit or a formula still
// reads as written: the painted label is the same pixel for pixel as in a left-to-right view.
TEST(PaintingLabels, NumbersReadLeftToRightUnderARightToLeftPainter) {
  for (const char* text : {"-13.71", "+0.00", "b = 2.20 m", "<-- h = 150.0 mm -->"}) {
    const QString t = QString::fromUtf8(text);
    EXPECT_EQ(label_image(Qt::RightToLeft, t), label_image(Qt::LeftToRight, t)) << text;
  }
  // A Persian label reads right to left whatever the painter's direction.
  const QString fa = QString::fromUtf8("آرماتور حرارتی: Φ 8.0 @ 350");
  EXPECT_EQ(label_image(Qt::LeftToRight, fa), label_image(Qt::RightToLeft, fa));
}

TEST(PaintingLabels, FontMeasureIsThePaintedWidth) {
  const QFont font = painted_view_font();
  const QSizeF size = font_measure(font)(QStringLiteral("Lw = 4000 mm"));
  EXPECT_NEAR(size.width(), QFontMetricsF(font).horizontalAdvance(QStringLiteral("Lw = 4000 mm")), 1e-9);
  EXPECT_GT(size.height(), 10.0);
}
