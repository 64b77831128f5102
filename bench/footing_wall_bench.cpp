/*
 * Times the design of wall footings, column footings, bearing walls and shear walls. Each
 * benchmark prepares one set of inputs and repeats the calculation on it, with no window involved.
 * The wall footing is measured on two worked examples, and the second also without its rows, to
 * separate the design work from the making of texts.
 */
#include <benchmark/benchmark.h>

#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing.h"
#include "Fundation/02-Column-Footing/ColumnFooting/column_footing.h"
#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall.h"
#include "Wall/02-Shear-Wall/ShearWall/shear_wall.h"
#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing_examples.h"

using namespace corvalen;


// The first worked example: one widening, no strengthening.
static void BM_WallFootingWidenedOnce(benchmark::State& state) {
  const WallFoothing::Inputs in = wall_footing_testing::first();
  // The output language differs from the next benchmark's, so the gap between the two is not due
  // to the extra design passes alone.
  for (auto _ : state) benchmark::DoNotOptimize(WallFoothing::calculate(in, Language::fa));
}
BENCHMARK(BM_WallFootingWidenedOnce);

// The second worked example: strengthened at every width and widened from 3.0 to 6.3 m.
static void BM_WallFootingWidenedAndStrengthened(benchmark::State& state) {
  const WallFoothing::Inputs in = wall_footing_testing::second();
  for (auto _ : state) benchmark::DoNotOptimize(WallFoothing::calculate(in, Language::en));
}
BENCHMARK(BM_WallFootingWidenedAndStrengthened);

static void BM_ColumnFooting(benchmark::State& state) {
  ColumnFooting::Inputs in;
  // Only these three fields are set; the others keep the defaults of ColumnFooting::Inputs.
  in.footing_l_m = 3.0;
  in.qa_kn_m2 = 250;
  in.col_type = ColumnFooting::ColumnPosition::edge;
  for (auto _ : state) benchmark::DoNotOptimize(ColumnFooting::calculate(in, Language::fa));
}
BENCHMARK(BM_ColumnFooting);

static void BM_BearingWall(benchmark::State& state) {
  // The values follow the field order of Inputs, so a field added or moved there must be matched
  // here.
  const BearingWall::Inputs in{3000, 4000, 200, 25, 400, 200, 100, 0.8, 12, 10};
  for (auto _ : state) benchmark::DoNotOptimize(BearingWall::calculate(in, Language::en));
}
BENCHMARK(BM_BearingWall);

static void BM_ShearWall(benchmark::State& state) {
  const ShearWall::Inputs in{3000, 6000, 200, 30, 400, 200000, 500, 10, 12, 20};
  for (auto _ : state) benchmark::DoNotOptimize(ShearWall::calculate(in, Language::fa));
}
BENCHMARK(BM_ShearWall);

// The numbers alone (every width, strengthening and development length), without the rows' texts.
static void BM_WallFootingDesignNumbers(benchmark::State& state) {
  const WallFoothing::Inputs in = wall_footing_testing::second();
  // Same inputs as BM_WallFootingWidenedAndStrengthened; the difference between the two timings is
  // roughly the cost of the rows.
  for (auto _ : state) benchmark::DoNotOptimize(WallFoothing::design(in));
}
BENCHMARK(BM_WallFootingDesignNumbers);
