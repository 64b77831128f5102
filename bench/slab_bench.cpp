/*
 * Times the one-way slab, punching shear and joist calculations, along with the geometry and
 * figures made from their results. For the slab and the joist, design and calculate are timed
 * separately. The geometry and figure benchmarks run calculate once before the loop and then
 * repeat only the step from result to drawing data; nothing is painted here.
 */
#include <benchmark/benchmark.h>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_drawings.h"
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_example.h"
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching.h"
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_plan.h"
#include "Slab/03-Joist/Joist/joist.h"
#include "Slab/03-Joist/Joist/joist_example.h"
#include "Slab/03-Joist/Joist/joist_figures.h"

using namespace corvalen;

static void BM_SlabOneWayDesignNumbers(benchmark::State& state) {
  const SlabOneWay::Inputs in = slab_one_way_testing::two_spans();
  // Runs design on the same two spans that BM_SlabOneWayCalculateTwoSpans passes to calculate, so
  // the gap between them shows what calculate adds. The languages differ as well: en here, fa
  // there.
  for (auto _ : state) benchmark::DoNotOptimize(SlabOneWay::design(in, Language::en));
}
BENCHMARK(BM_SlabOneWayDesignNumbers);

static void BM_SlabOneWayCalculateOneSpan(benchmark::State& state) {
  // One span against the two of the next benchmark shows how the cost grows with the number of
  // spans.
  const SlabOneWay::Inputs in = slab_one_way_testing::one_span();
  for (auto _ : state) benchmark::DoNotOptimize(SlabOneWay::calculate(in, Language::fa));
}
BENCHMARK(BM_SlabOneWayCalculateOneSpan);

static void BM_SlabOneWayCalculateTwoSpans(benchmark::State& state) {
  const SlabOneWay::Inputs in = slab_one_way_testing::two_spans();
  for (auto _ : state) benchmark::DoNotOptimize(SlabOneWay::calculate(in, Language::fa));
}
BENCHMARK(BM_SlabOneWayCalculateTwoSpans);

static void BM_SlabOneWayDrawingsGeometry(benchmark::State& state) {
  const auto r = SlabOneWay::calculate(slab_one_way_testing::two_spans(), Language::en).value();
  // A fixed-pitch measure takes the place of real font metrics, so label placement is timed
  // without font lookups and does not vary with the fonts installed.
  const plot::TextMeasure measure = plot::fixed_pitch_measure(7, 15);
  for (auto _ : state) {
    // Both drawings are laid out in one pass, so the reported time is their sum.
    benchmark::DoNotOptimize(
        SlabOneWay::slab_view_geometry(r.payload.slab, QSizeF(1600, 1000), {}, Language::en, measure));
    benchmark::DoNotOptimize(
        SlabOneWay::shear_diagram_geometry(r.payload.shear, QSizeF(1600, 1000), Language::en, measure));
  }
}
BENCHMARK(BM_SlabOneWayDrawingsGeometry);

static void BM_SlabPunchingWithDropPanel(benchmark::State& state) {
  SlabPunchingCalc::Inputs in;
  // has_cap turns the drop panel on; the remaining inputs keep their defaults.
  in.has_cap = true;
  for (auto _ : state) benchmark::DoNotOptimize(SlabPunchingCalc::calculate(in));
}
BENCHMARK(BM_SlabPunchingWithDropPanel);

static void BM_SlabPunchingPlanGeometry(benchmark::State& state) {
  SlabPunchingCalc::Inputs in;
  in.has_cap = true;
  // The plan is a copy, so it outlives the temporary result it comes from. value() is taken
  // unchecked and needs inputs that calculate.
  const SlabPunchingCalc::PlanData plan = SlabPunchingCalc::calculate(in).value().plan;
  const plot::TextMeasure measure = plot::fixed_pitch_measure(7, 15);
  for (auto _ : state)
    benchmark::DoNotOptimize(SlabPunchingCalc::plan_geometry(plan, QSizeF(800, 800), false, measure));
}
BENCHMARK(BM_SlabPunchingPlanGeometry);

static void BM_JoistDesignNumbers(benchmark::State& state) {
  // The same worked example feeds all three joist benchmarks, which keeps their times comparable.
  const Joist::Inputs in = joist_testing::worked_example();
  for (auto _ : state) benchmark::DoNotOptimize(Joist::design(in, Language::en));
}
BENCHMARK(BM_JoistDesignNumbers);

static void BM_JoistCalculate(benchmark::State& state) {
  const Joist::Inputs in = joist_testing::worked_example();
  for (auto _ : state) benchmark::DoNotOptimize(Joist::calculate(in, Language::fa));
}
BENCHMARK(BM_JoistCalculate);

static void BM_JoistFigures(benchmark::State& state) {
  // Only the plot values are kept; they are all that the two figures below need, and the rest of
  // the result is dropped before the loop.
  const Joist::PlotValues p = Joist::calculate(joist_testing::worked_example(), Language::en).value().payload.plot;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Joist::shear_diagram_figure(p, true));
    benchmark::DoNotOptimize(Joist::section_figure(p, true, true));
  }
}
BENCHMARK(BM_JoistFigures);
