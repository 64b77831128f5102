#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>

#include "plot/annotation_placement.h"
#include "plot/figure_canvas_gui.h"

using namespace corvalen::plot;

namespace {

Figure thousand_points() {
  Figure fig;
  Axes& a = fig.add_axes();
  std::vector<double> x(1000), y(1000);
  for (int i = 0; i < 1000; ++i) {
    x[static_cast<std::size_t>(i)] = i * 0.01;
    y[static_cast<std::size_t>(i)] = std::sin(i * 0.01);
  }
  a.plot(x, y, Stroke{Qt::blue, 2, LineStyle::solid, 1}, "sin").marker = Marker::circle;
  a.set_title("1,000 points");
  a.grid.shown = true;
  a.show_legend();
  return fig;
}

// The design diagrams' shape: two falling branches, a dashed mid-span line and six annotations
// put over their lines or past the box, so every one of them is placed anew.
Figure annotated_diagram() {
  Figure fig;
  Axes& a = fig.add_axes();
  const Stroke blue{QColor(0, 0, 255), 1.5, LineStyle::solid, 1};
  a.plot({0, 0.45, 3}, {288, 250.2, 36}, blue);
  a.plot({3, 5.55, 6}, {-36, -250.2, -288}, blue);
  a.axvline(3, Stroke{QColor(0, 0, 255), 1.5, LineStyle::dashed, 1});
  a.annotate("Vu = 288.00 kN", {0, 288}, {0.1, 293});
  a.annotate("Vu_d = 250.20 kN", {0.45, 250.2}, {0.55, 255.2});
  a.annotate("Vu_middle = 36.00 kN", {3, 36}, {3.1, 41});
  a.annotate("Vu_middle = -36.00 kN", {3, -36}, {3.1, -41});
  a.annotate("Vu_d = -250.20 kN", {5.55, -250.2}, {5.65, -255.2});
  a.annotate("Vu = -288.00 kN", {6, -288}, {5.9, -293});
  a.x.label = "Length (m)";
  a.y.label = "Shear Force (kN)";
  a.set_title("Shear Diagram");
  a.grid.shown = true;
  return fig;
}

void BM_RenderAnnotatedDiagramToImage(benchmark::State& state) {
  for (auto _ : state) {
    const QImage image = render_figure(annotated_diagram());
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RenderAnnotatedDiagramToImage)->Unit(benchmark::kMillisecond);

// The placement alone, in pixels: six texts of the annotated diagram over its two branches.
void BM_PlaceSixAnnotationTexts(benchmark::State& state) {
  const PlotObstacles obstacles{{QLineF(20, 20, 50, 43), QLineF(50, 43, 270, 170),
                                 QLineF(270, 200, 490, 327), QLineF(490, 327, 520, 350),
                                 QLineF(270, 0, 270, 370)},
                                {},
                                {}};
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
