/*
 * Times the T-section code, from the bare effective-width formula to calculators that build full
 * result rows. The two benchmarks with an argument run twice, so that a light and a heavy case are
 * timed separately.
 */
#include <benchmark/benchmark.h>

#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape.h"
#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req.h"
#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"

using namespace corvalen;
using formulas::FlangeBeamType;

static void BM_CalculateBe(benchmark::State& state) {
  // A variable rather than a literal, so DoNotOptimize can make the compiler treat it as unknown
  // and not fold the formula into a constant.
  double bw = 300;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bw);
    benchmark::DoNotOptimize(formulas::calculate_be(bw, 3000, 6000, 100, FlangeBeamType::interior));
  }
}
BENCHMARK(BM_CalculateBe);

static void BM_EffectiveWidthRows(benchmark::State& state) {
  const TShapeControlSection::Inputs in{300, 3000, 6000, 100, FlangeBeamType::interior};
  for (auto _ : state) benchmark::DoNotOptimize(TShapeControlSection::calculate(in, Language::en));
}
BENCHMARK(BM_EffectiveWidthRows);

static void BM_MomentTShapeRows(benchmark::State& state) {
  MomentTShape::Inputs in;
  in.width_mode = MomentTShape::WidthMode::manual;
  in.be = 800, in.bw_manual = 300, in.hf = 80, in.d = 500, in.fy = 400, in.fc = 25, in.Es = 200000;
  in.rebar_mode = MomentTShape::RebarMode::direct_as;
  // By the usual stress block, 4000 · 400 / (0.85 · 25 · 800) ≈ 94 is deeper than hf 80, so the
  // web is in compression too; 1000 gives about 24, which stays inside the flange.
  in.As = state.range(0) ? 4000 : 1000;  // T-section or rectangular branch
  for (auto _ : state) benchmark::DoNotOptimize(MomentTShape::calculate(in, Language::en));
}
BENCHMARK(BM_MomentTShapeRows)->Arg(0)->Arg(1);

static void BM_TShapeAsReqRows(benchmark::State& state) {
  TShapeAsReq::Inputs in;
  in.width_mode = TShapeAsReq::WidthMode::manual;
  in.be = 400, in.bw_manual = 200, in.hf = 30, in.d = 300, in.fy = 400, in.fc = 25, in.Es = 200000, in.db = 16;
  // With mm, MPa and kN·m, the whole flange carries about 0.85 · 25 · 400 · 30 · (300 − 15) ≈ 72.7
  // kN·m, so 90 needs the web and 20 does not.
  in.Mu = state.range(0) ? 90 : 20;
  for (auto _ : state) benchmark::DoNotOptimize(TShapeAsReq::calculate(in, Language::fa));
}
BENCHMARK(BM_TShapeAsReqRows)->Arg(0)->Arg(1);
