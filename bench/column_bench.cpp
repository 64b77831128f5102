/*
 * Times the column calculations at several depths: bare formulas, calculations that produce result
 * rows, and figures built from a section. The interaction and slender benchmarks share one bar
 * layout, so their timings describe the same reinforcement. Inputs are prepared before each loop,
 * which leaves only the calculation or the figure in the measured time.
 */
#include <benchmark/benchmark.h>

#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area.h"
#include "Column/01-Compression-Pure/Compression/axial_load_capacity.h"
#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"
#include "Column/02-P-M/03-Slender/Slender/slender_column.h"
#include "Column/02-P-M/interaction/interaction_plot.h"
#include "Column/02-P-M/interaction/section_view.h"
#include "base/result_rows.h"
#include "formulas/axial_load.h"

using namespace corvalen;

namespace {

// Eight bars in three layers, symmetric in a section 400 high: the outer layers lie 60 from either
// face (400 - 340 = 60) and the middle one at 200.
std::vector<interaction::BarLayer> layers() {
  return {interaction::make_layer(3, 20, 60), interaction::make_layer(2, 20, 200), interaction::make_layer(3, 20, 340)};
}

// Fields not set here keep the defaults of PM::Inputs.
PM::Inputs pm_section() {
  PM::Inputs in;
  in.fc = 25, in.fy = 400, in.b = 400, in.h = 400;
  in.pu = 1000, in.mu = 150;
  in.layers = layers();
  return in;
}

}  // namespace

// Uses the same numbers as BM_AxialLoadCapacityRows, so the two timings can be compared: the
// formula by itself against the calculation with its rows.
static void BM_AxialLoadFormula(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(formulas::calculate_axial_load(30, 400, 400, 400, 8, 20, formulas::ColumnType::tied));
}
BENCHMARK(BM_AxialLoadFormula);

static void BM_AxialLoadCapacityRows(benchmark::State& state) {
  const Compression::Inputs in{30, 400, 400, 400, 8, 20, Compression::ColumnType::tied};
  for (auto _ : state) benchmark::DoNotOptimize(Compression::calculate(in, Language::en));
}
BENCHMARK(BM_AxialLoadCapacityRows);

static void BM_ColumnSectionAreaRows(benchmark::State& state) {
  const AgCompressionOnly::Inputs in{25, 400, 1000, 0.02, AgCompressionOnly::ColumnType::tied};
  for (auto _ : state) benchmark::DoNotOptimize(AgCompressionOnly::calculate(in, Language::en));
}
BENCHMARK(BM_ColumnSectionAreaRows);

// The engine alone: five points, E by bisection.
static void BM_InteractionPoints(benchmark::State& state) {
  // Built once, so allocating the vector is not part of the timing.
  const auto l = layers();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        interaction::compute_interaction_points(25, 400, 400, 400, l, formulas::ColumnType::tied));
}
BENCHMARK(BM_InteractionPoints);

// A whole diagram as the P-M window makes it: the five points, the load-point check and the six
// rows, then the plot read back from the rows with every line and label.
static void BM_InteractionDiagramWhole(benchmark::State& state) {
  const PM::Inputs in = pm_section();
  // The names are looked up once in the language passed to calculate(); the loop only reuses them.
  const QStringList names = PM::texts().list(Language::en, "point_names");
  interaction::PlotOptions options;
  options.draw_lines = true;
  for (auto _ : state) {
    const auto out = PM::calculate(in, Language::en);
    std::vector<QStringList> rows;
    for (const ResultRow& row : out->steps.rows) rows.push_back(row_cells(row, names, 7));
    // The 1000 and 150 match pu and mu in pm_section(); change them together, or the plot no
    // longer belongs to the calculated loads.
    benchmark::DoNotOptimize(
        interaction::interaction_figure(interaction::plot_points_from_rows(rows), {200.0, 1000.0, 150.0}, options));
  }
}
BENCHMARK(BM_InteractionDiagramWhole);

static void BM_SectionFigure(benchmark::State& state) {
  const interaction::SectionInput s{400, 400, 40, layers()};
  for (auto _ : state) benchmark::DoNotOptimize(interaction::section_figure(s, Language::en));
}
BENCHMARK(BM_SectionFigure);

static void BM_SlenderColumnRows(benchmark::State& state) {
  Slender::Inputs in;
  in.fc = 30, in.fy = 400, in.b = 400, in.h = 400;
  in.pu = 1000;
  in.layers = layers();
  // Slender mode is given m1, m2, k and lu, and mu is left at its default, unlike in pm_section().
  in.slender_check = true;
  in.m1 = 100, in.m2 = 100, in.k = 1, in.lu = 4000;
  for (auto _ : state) benchmark::DoNotOptimize(Slender::calculate(in, Language::en));
}
BENCHMARK(BM_SlenderColumnRows);

static void BM_SlenderMoment(benchmark::State& state) {
  // The same section, load, end moments and length as in BM_SlenderColumnRows, but without bar
  // layers or rows.
  for (auto _ : state)
    benchmark::DoNotOptimize(Slender::slender_moment(30, 400, 400, 1000, 100, 100, 1, 4000, 0.6, Slender::Curvature::single));
}
BENCHMARK(BM_SlenderMoment);
