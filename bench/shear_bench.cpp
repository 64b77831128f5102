/*
 * Times the beam shear calculations: design along the stations, a single-section check, and
 * stirrup design with its two figures. The calculations run inside the loop, except for the
 * figures, which are built from one result prepared beforehand.
 */
#include <benchmark/benchmark.h>

#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_figures.h"

using namespace corvalen;

static void BM_ShearBeamStationUniformLoad(benchmark::State& state) {
  ShearBeamStation::Inputs in;
  // Filled by position. BM_SHearSimple uses the same seven values for its own layout, so both work
  // on the same section.
  in.layout = {300, 450, 25, 400, 2, 10, 150};
  in.wu = 60;
  in.L = 6;
  in.B_c = 400;
  for (auto _ : state) benchmark::DoNotOptimize(ShearBeamStation::calculate(in, Language::en));
}
BENCHMARK(BM_ShearBeamStationUniformLoad);

static void BM_SHearSimple(benchmark::State& state) {
  // The inner braces fill the layout; 200 is the member that follows it.
  const SHearSimple::Inputs in{{300, 450, 25, 400, 2, 10, 150}, 200};
  for (auto _ : state) benchmark::DoNotOptimize(SHearSimple::calculate(in, Language::fa));
}
BENCHMARK(BM_SHearSimple);

static void BM_StirrupDesign(benchmark::State& state) {
  const ShearBeamStationPinnedSupport::Inputs in{40, 30, 6, 450, 300, 25, 2, 10, 400};
  for (auto _ : state) benchmark::DoNotOptimize(ShearBeamStationPinnedSupport::calculate(in, Language::en));
}
BENCHMARK(BM_StirrupDesign);

static void BM_StirrupDesignPlots(benchmark::State& state) {
  const ShearBeamStationPinnedSupport::Inputs in{40, 30, 6, 450, 300, 25, 2, 10, 400};
  // The payload is copied out of the temporary result, with the same inputs as BM_StirrupDesign,
  // so the loop holds only the building of the two figures.
  const auto plot = ShearBeamStationPinnedSupport::calculate(in, Language::en).value().payload;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ShearBeamStationPinnedSupport::shear_diagram_figure(plot));
    benchmark::DoNotOptimize(ShearBeamStationPinnedSupport::stirrup_regions_figure(plot));
  }
}
BENCHMARK(BM_StirrupDesignPlots);
