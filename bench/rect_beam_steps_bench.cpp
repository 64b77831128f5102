/*
 * Times three beam calculations called directly with Language::fa: moment with compression steel,
 * elastic cracking moment and required tension steel. Inputs are fixed before the loop, so a pass
 * holds one calculate call.
 */
#include <benchmark/benchmark.h>

#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment.h"
#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel.h"
#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel.h"

using namespace corvalen;

static void BM_MnWithCompressionSteelSteps(benchmark::State& state) {
  // The first nine values are those the window benchmark for this calculation types, in the same
  // order; 200000 is given only here.
  const MomentTopBotBars::Inputs in{300, 500, 60, 25, 4, 16, 2, 25, 400, 200000};
  for (auto _ : state) benchmark::DoNotOptimize(MomentTopBotBars::calculate(in, Language::fa));
}
BENCHMARK(BM_MnWithCompressionSteelSteps);

static void BM_ElasticCrackingMomentSteps(benchmark::State& state) {
  const BeamMomentCrack::Inputs in{300, 500, 450, 1500, 25, 200000, 50};
  for (auto _ : state) benchmark::DoNotOptimize(BeamMomentCrack::calculate(in, Language::fa));
}
BENCHMARK(BM_ElasticCrackingMomentSteps);

static void BM_RequiredTensionSteelSteps(benchmark::State& state) {
  BeamAsReq::Inputs in;
  // Set by name, unlike the two benchmarks above, so a member not listed keeps its default.
  in.b = 250, in.d = 450, in.fc = 25, in.fy = 400, in.Es = 200000, in.Phi = 0.9, in.db = 16, in.L = 5, in.wu = 40;
  in.member_type = BeamAsReq::MemberType::spiral;
  in.load_method = BeamAsReq::LoadMethod::direct;
  for (auto _ : state) benchmark::DoNotOptimize(BeamAsReq::calculate(in, Language::fa));
}
BENCHMARK(BM_RequiredTensionSteelSteps);
