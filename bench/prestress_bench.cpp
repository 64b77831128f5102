/*
 * Times the girder stress, strand curve and relaxation calculations, from plain numbers up to a
 * rendered chart. The girder benchmarks follow the path of the data: calculate yields a result,
 * general_table and station_rows turn it into text, and stress_figure builds its chart from those
 * rows. Default inputs are used except where a benchmark changes one value to set the amount of
 * work.
 */
#include <QImage>
#include <benchmark/benchmark.h>

#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood.h"
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_charts.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_tables.h"
#include "plot/figure_canvas_gui.h"

using namespace corvalen;

namespace {

namespace girder = StressBeamBridge;

// The default girder: section, moments, moduli, prestress and its 21 stations, as numbers.
void BM_GirderStations(benchmark::State& state) {
  const girder::Inputs in;
  for (auto _ : state) benchmark::DoNotOptimize(girder::calculate(in, Language::en));
}
BENCHMARK(BM_GirderStations)->Unit(benchmark::kMicrosecond);

// The same with the texts of both tables, as a calculation fills the window.
void BM_GirderStationsWithTables(benchmark::State& state) {
  const girder::Inputs in;
  for (auto _ : state) {
    // Held in a local so that both tables read one calculation. Each step takes its own language
    // argument: the calculation runs with en, the general table with fa.
    const Outcome<girder::Result> r = girder::calculate(in, Language::en);
    benchmark::DoNotOptimize(girder::general_table(r.value(), Language::fa));
    benchmark::DoNotOptimize(girder::station_rows(r.value()));
  }
}
BENCHMARK(BM_GirderStationsWithTables)->Unit(benchmark::kMicrosecond);

// A span typed in millimetres for metres: 20001 stations.
void BM_GirderStationsOfASlipOfUnits(benchmark::State& state) {
  girder::Inputs in;
  // 20001 stations for a length of 20000 means one per unit of length plus one for the end, so the
  // work grows in step with L.
  in.L = 20000;
  for (auto _ : state) benchmark::DoNotOptimize(girder::calculate(in, Language::en));
}
BENCHMARK(BM_GirderStationsOfASlipOfUnits)->Unit(benchmark::kMillisecond);

void BM_GirderStressChartRendered(benchmark::State& state) {
  // The rows are made once, outside the timing. They own their strings, so the temporary result
  // may go at the end of this statement.
  const std::vector<QStringList> rows = girder::station_rows(girder::calculate({}, Language::en).value());
  for (auto _ : state) {
    // The figure is rebuilt in every pass, so the time covers both its construction and its
    // rendering.
    const QImage image = plot::render_figure(girder::stress_figure(rows, Language::en));
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_GirderStressChartRendered)->Unit(benchmark::kMillisecond);

void BM_StrandStressStrainCurves(benchmark::State& state) {
  const RambergOsgood::Inputs in;
  for (auto _ : state) benchmark::DoNotOptimize(RambergOsgood::calculate(in, Language::en));
}
BENCHMARK(BM_StrandStressStrainCurves)->Unit(benchmark::kMicrosecond);

void BM_StrandRelaxationByYear(benchmark::State& state) {
  StrandRelaxationCalculator::Inputs in;
  // The duration is the benchmark's argument, which shows how the cost grows with the years.
  in.duration = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(StrandRelaxationCalculator::calculate(in, Language::en));
}
// The longer run takes the calculator's own limit, so it follows if that limit is changed.
BENCHMARK(BM_StrandRelaxationByYear)->Arg(40)->Arg(StrandRelaxationCalculator::kMaxDurationYears)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
