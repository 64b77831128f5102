/*
 * Times the creep, shrinkage and girder moment calculations by calling calculate directly, with no
 * window involved. Inputs are built once before the loop.
 */
#include <benchmark/benchmark.h>

#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col.h"
#include "Pre-StressConcrete/02-Shirnkage/Shirnkage/shirnkage.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_example.h"

using namespace corvalen;

static void BM_CreepColCalculate(benchmark::State& state) {
  // Values go by position in Inputs. 30, 12, 300, 300 and 3000 are the ones the creep window
  // benchmark types, so the two times can be compared.
  const CreepCol::Inputs in{30, 12, 10, 100, 70, 300, 300, 3000};
  for (auto _ : state) benchmark::DoNotOptimize(CreepCol::calculate(in, Language::en));
}
BENCHMARK(BM_CreepColCalculate);

static void BM_ShirnkageCalculate(benchmark::State& state) {
  const Shirnkage::Inputs in{365, 70, 300, 500, 3000};
  for (auto _ : state) benchmark::DoNotOptimize(Shirnkage::calculate(in, Language::en));
}
BENCHMARK(BM_ShirnkageCalculate);

static void BM_CheckMomentCalculate(benchmark::State& state) {
  CheckMoment::Inputs in = check_moment_testing::default_inputs();
  // Turns the default inputs into a tee and sets b, bw and Hf with it, so these do not depend on
  // the example's values.
  in.section = CheckMoment::SectionShape::tee;
  in.b = 600;
  in.bw = 300;
  in.Hf = 100;
  for (auto _ : state) benchmark::DoNotOptimize(CheckMoment::calculate(in, Language::en));
}
BENCHMARK(BM_CheckMomentCalculate);
