/*
 * Times the calculations of tension, compression and hooked-bar development lengths and of bar
 * splices. Each benchmark fills its calculator's inputs once, before the timed loop, so the loop
 * measures calculate() alone. DoNotOptimize keeps the compiler from dropping a result that nothing
 * reads.
 */
#include <benchmark/benchmark.h>

#include "Beam/05-development-length/development-length-Ld/development-length-9-21-3-2/tension_development_length.h"
#include "Beam/05-development-length/development-length-Ldc/development-length-Ldc-9-21-3-8-1/compression_development_length.h"
#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length.h"
#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length.h"

using namespace corvalen;

static void BM_TensionDevelopmentLengthSteps(benchmark::State& state) {
  namespace calc = DevelopmentLength_9_21_3_2;
  calc::Inputs in;
  in.fy = 420;
  in.db = 20;
  in.fc = 25;
  // The choice fields take entries by position from the calculator's own lists, in the same
  // language that calculate() is given below.
  in.psi_t_item = calc::texts().list(Language::fa, "psi_t_combo").at(0);
  in.psi_e_item = calc::texts().list(Language::fa, "psi_e_combo").at(0);
  in.psi_s_item = calc::texts().list(Language::fa, "psi_s_combo").at(0);
  in.psi_g_item = calc::texts().list(Language::fa, "psi_g_combo").at(1);
  in.ktr_option = 1;
  in.ds = 10;
  in.n_s = 2;
  in.S = 150;
  in.n = 4;
  in.db_space = 100;
  in.db_cover = 40;
  for (auto _ : state) benchmark::DoNotOptimize(calc::calculate(in, Language::fa));
}
BENCHMARK(BM_TensionDevelopmentLengthSteps);

static void BM_CompressionDevelopmentLengthSteps(benchmark::State& state) {
  namespace calc = DevelopmentLengthLdc_9_21_3_8_1;
  // Values go in by position, so reordering the fields of Inputs would change what is timed,
  // possibly without a compile error.
  const calc::Inputs in{420, 20, 25, calc::texts().list(Language::fa, "psi_r_combo").at(0)};
  for (auto _ : state) benchmark::DoNotOptimize(calc::calculate(in, Language::fa));
}
BENCHMARK(BM_CompressionDevelopmentLengthSteps);

static void BM_HookDevelopmentLengthSteps(benchmark::State& state) {
  namespace calc = DevelopmentLengthLdhHook_9_21_3_3;
  calc::Inputs in;
  in.fy = 420;
  in.db = 20;
  in.fc = 25;
  in.psi_e_item = calc::texts().list(Language::fa, "psi_e_combo").at(0);
  in.psi_r_item = calc::texts().list(Language::fa, "psi_r_combo").at(0);
  in.psi_o_item = calc::texts().list(Language::fa, "psi_o_combo").at(0);
  in.bar_type = 1;
  in.hook_type = 0;
  for (auto _ : state) benchmark::DoNotOptimize(calc::calculate(in, Language::fa));
}
BENCHMARK(BM_HookDevelopmentLengthSteps);

static void BM_OverlapLengthSteps(benchmark::State& state) {
  namespace calc = OverlapBarSplices;
  calc::Inputs in;
  in.fy = 420;
  in.db = 20;
  in.fc = 25;
  // Both lengths are fixed numbers, not results of the benchmarks above, so this timing does not
  // depend on those calculators.
  in.Ld = 800;
  in.Lcd = 400;
  in.splice_class = calc::SpliceClass::B;
  // Bars of different sizes are spliced here, so db_large and db_small are given as well as db.
  in.length_type = calc::LengthType::different;
  in.db_large = 25;
  in.db_small = 16;
  for (auto _ : state) benchmark::DoNotOptimize(calc::calculate(in, Language::fa));
}
BENCHMARK(BM_OverlapLengthSteps);
