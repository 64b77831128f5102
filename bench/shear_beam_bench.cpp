/*
 * Times a girder's shear check in three stages: computing the stations, writing them as a table
 * and building the charts. The later two calculate once before the loop, so only their own stage
 * is timed.
 */
#include <benchmark/benchmark.h>

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_table.h"
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_charts.h"

using namespace corvalen;
using namespace corvalen::ShearBeam;

namespace {

// The default section over a 30 m span: 147 stations.
Inputs girder_30m(Method method) {
  Inputs in = shear_beam_testing::default_girder(method);
  in.Ln = 30;
  return in;
}

}  // namespace

static void BM_ShearBeamStations30m(benchmark::State& state) {
  // The argument is cast straight to Method and reported as aashto, so 1 has to be the AASHTO
  // method; reordering the enum would mislabel the results without a compile error.
  const Inputs in = girder_30m(static_cast<Method>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(calculate(in, Language::en));
}
BENCHMARK(BM_ShearBeamStations30m)->Arg(0)->Arg(1)->ArgNames({"aashto"});

static void BM_ShearBeamTable30m(benchmark::State& state) {
  // The outcome is dereferenced in the loop without a check, so the example must calculate.
  const auto out = calculate(girder_30m(static_cast<Method>(state.range(0))), Language::en);
  for (auto _ : state) benchmark::DoNotOptimize(station_table(out->payload, Language::en));
}
BENCHMARK(BM_ShearBeamTable30m)->Arg(0)->Arg(1)->ArgNames({"aashto"});

static void BM_ShearBeamCharts30m(benchmark::State& state) {
  const auto out = calculate(girder_30m(Method::aci_318), Language::en);
  for (auto _ : state) benchmark::DoNotOptimize(shear_charts(out->payload, Language::en));
}
BENCHMARK(BM_ShearBeamCharts30m);
