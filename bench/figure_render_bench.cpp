/*
 * Times the plotting code in separate stages: describing a figure, placing its annotation texts,
 * and rendering it to an image. The render benchmarks build their figure inside the loop, so their
 * time includes the description. Subtracting BM_DescribeThousandPointFigure from the
 * thousand-point render leaves roughly the cost of drawing.
 */
#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>

#include "plot/annotation_placement.h"
#include "plot/figure_canvas_gui.h"
#include "support/shown_figure_gui.h"

using namespace corvalen::plot;

namespace {

Figure thousand_points() {
  Figure fig;
  Axes& a = fig.add_axes();
  std::vector<double> x(1000), y(1000);
  for (int i = 0; i < 1000; ++i) {
    // x runs from 0 to 9.99, a little over one and a half periods of the sine.
    x[static_cast<std::size_t>(i)] = i * 0.01;
    y[static_cast<std::size_t>(i)] = std::sin(i * 0.01);
  }
  a.plot(x, y, Stroke{Qt::blue, 2, LineStyle::solid, 1}, "sin").marker = Marker::circle;
  a.set_title("1,000 points");
  a.grid.shown = true;
  a.show_legend();
  return fig;
}

// The stirrup design's shear diagram: each of its six annotations is placed anew.
void BM_RenderAnnotatedDiagramToImage(benchmark::State& state) {
  for (auto _ : state) {
    const QImage image = render_figure(corvalen::testing::design_diagram(288, 36, 5));
    // constBits() hands over the pixel pointer without copying the image, so the rendering is kept
    // and no copy is timed.
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RenderAnnotatedDiagramToImage)->Unit(benchmark::kMillisecond);

// The placement alone, in pixels: six texts of the annotated diagram over its two branches.
void BM_PlaceSixAnnotationTexts(benchmark::State& state) {
  // Two segments make up each branch; the last line is the vertical at x = 270, over the full
  // height of 370.
  const PlotObstacles obstacles{{QLineF(20, 20, 50, 43), QLineF(50, 43, 270, 170),
                                 QLineF(270, 200, 490, 327), QLineF(490, 327, 520, 350),
                                 QLineF(270, 0, 270, 370)},
                                {},
                                {}};
  // y is the bottom edge of a 130 × 17 box. Some boxes start outside the 540 × 370 area: the first
  // has its top at 14 - 17 = -3, and the last reaches 514 + 130 = 644.
  auto text_at = [](double x, double y) { return QRectF(x, y - 17, 130, 17); };
  const std::vector<AnnotationText> texts{
      {text_at(26, 14), {20, 20}},      {text_at(56, 46), {50, 43}},
      {text_at(276, 165), {270, 170}},  {text_at(276, 205), {270, 200}},
      {text_at(496, 332), {490, 327}},  {text_at(514, 355), {520, 350}}};
  for (auto _ : state)
    benchmark::DoNotOptimize(place_annotation_texts(texts, obstacles, QRectF(0, 0, 540, 370), 2.8));
}
BENCHMARK(BM_PlaceSixAnnotationTexts)->Unit(benchmark::kMicrosecond);

void BM_DescribeThousandPointFigure(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(thousand_points());
}
BENCHMARK(BM_DescribeThousandPointFigure);

void BM_RenderThousandPointFigureToImage(benchmark::State& state) {
  for (auto _ : state) {
    const QImage image = render_figure(thousand_points());
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RenderThousandPointFigureToImage)->Unit(benchmark::kMillisecond);

}  // namespace
