#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>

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
