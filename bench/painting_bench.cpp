/*
 * Times the shared drawing helpers by painting one reinforced elevation into a new image per pass.
 * The whole drawing is placed relative to a single rectangle, so moving or resizing that rectangle
 * carries the bars, stirrups, load and dimensions with it.
 */
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "plot/painting.h"
#include "plot/painting_members.h"

using namespace corvalen::plot;

namespace {

// A painted view's worth of helpers at the painted views' size: hatched concrete over most of
// the picture, a row of bars, stirrups, a load and a dimension on every side.
void paint_dimensioned_elevation(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  // Covers x 120 to 1480 and y 300 to 720 of the 1600 × 1000 picture, which leaves 120 at either
  // side, 300 above and 280 below for the load and the dimensions.
  const QRectF slab(120, 300, 1360, 420);
  // Concrete goes first, since QPainter lays later strokes over earlier ones and the hatching
  // would otherwise cover the steel.
  paint_concrete(p, rectangle_path(slab), s);
  paint_stirrups_elevation(p, stirrup_positions(slab.left() + 30, slab.right() - 30, 40), slab.top() + 30,
                           slab.bottom() - 30, 3, s);
  paint_bar_elevation(p, QLineF(slab.left() + 20, slab.bottom() - 40, slab.right() - 20, slab.bottom() - 40), 10, s,
                      QPointF(0, -60));
  paint_bar_sections(p, bar_row(slab.left() + 40, slab.right() - 40, slab.bottom() - 60, 30), 8, s);
  paint_uniform_load(p, slab.left(), slab.right(), slab.top(), 80, "wu", s);
  paint_dimension(p, outside_dimension(slab, Side::below, 0, slab.bottomLeft(), slab.bottomRight(), s), "L = 6000", s);
  paint_dimension(p, outside_dimension(slab, Side::left, 0, slab.topLeft(), slab.bottomLeft(), s), "h", s);
  paint_dimension(p, outside_dimension(slab, Side::right, 0, slab.topRight(), slab.bottomRight(), s), "h = 400", s,
                  LabelTurn::along);
  // On the same side as the L = 6000 dimension but with 1 in place of 0; it spans x 120 to 520.
  paint_dimension(p, outside_dimension(slab, Side::below, 1, slab.bottomLeft(), slab.bottomLeft() + QPointF(400, 0), s),
                  "Ln/3", s);
}

void BM_PaintDimensionedElevation1600x1000(benchmark::State& state) {
  for (auto _ : state) {
    const QImage image = paint_picture({1600, 1000}, paint_dimensioned_elevation);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintDimensionedElevation1600x1000)->Unit(benchmark::kMillisecond);

}  // namespace
