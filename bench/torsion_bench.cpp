/*
 * Times the torsion code at three depths: the shared section terms, the calculators with and
 * without their result rows, and the plot figures. The calculators go through one template that
 * takes the inputs and the function to run, so a numbers-only run and its rows run work on equal
 * inputs. Inputs and plot data are built before the timed loops.
 */
#include <benchmark/benchmark.h>

#include "Beam/04-Torsion/Torsion-Simple/torsion_simple.h"
#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"
#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side.h"
#include "formulas/torsion.h"

using namespace corvalen;

namespace {
// Only the slab length differs between the callers: 1.5 for the cantilever beam and 3 for the edge
// beam. The shear, span and middle-shear options keep the defaults of `Inputs`.
torsion_shear::Inputs beam(double slab_length) {
  torsion_shear::Inputs in;
  in.Ln = 6, in.L = slab_length, in.hf = 150, in.gamma_c = 25, in.qu_L = 3, in.Wd_Wall = 5;
  in.b = 300, in.h = 500, in.d = 450, in.Cover = 40, in.ds = 10, in.fc = 25, in.fyt = 400, in.fy = 400, in.db = 16;
  return in;
}

TorsionSimple::Inputs check_inputs() {
  TorsionSimple::Inputs in;
  in.b = 300, in.h = 500, in.S = 100, in.fyt = 400, in.Cover = 40, in.ds = 10, in.fy = 400, in.fc = 25, in.db = 16,
  in.n = 4, in.Tu = 20, in.d = 450, in.Vu = 100;
  return in;
}
}  // namespace

static void BM_TorsionTerms(benchmark::State& state) {
  // Without DoNotOptimize the unused result would let the compiler drop the call.
  for (auto _ : state) benchmark::DoNotOptimize(formulas::compute_torsion_terms(300, 500, 120, 40, 10, 25));
}
BENCHMARK(BM_TorsionTerms);

// `run` over a calculator's inputs: its numbers path alone (no text work until rows are built), or
// with its rows.
template <class In, class Run>
void BM_Torsion(benchmark::State& state, In in, Run run) {
  for (auto _ : state) {
    // Makes the compiler assume `in` may have changed, so it cannot compute the result once and
    // reuse it in later iterations.
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(run(in, Language::en));
  }
}
// These three stop at the numbers. Set against the rows run of the same inputs below, such as
// CantileverBeamDesign against CantileverBeamRows, the difference is the cost of building the
// rows.
BENCHMARK_CAPTURE(BM_Torsion, CantileverBeamDesign, beam(1.5), &TorsionShearBeamCantilever::design);
BENCHMARK_CAPTURE(BM_Torsion, EdgeBeamDesign, beam(3), &TorsionShearBeamSide::design);
BENCHMARK_CAPTURE(BM_Torsion, CheckNumbers, check_inputs(), &TorsionSimple::check);
BENCHMARK_CAPTURE(BM_Torsion, CantileverBeamRows, beam(1.5), &TorsionShearBeamCantilever::calculate);
BENCHMARK_CAPTURE(BM_Torsion, EdgeBeamRows, beam(3), &TorsionShearBeamSide::calculate);
BENCHMARK_CAPTURE(BM_Torsion, CheckRows, check_inputs(), &TorsionSimple::calculate);

#include "Beam/04-Torsion/torsion_plots.h"

static void BM_TorsionPlotFigures(benchmark::State& state) {
  const torsion_shear::Inputs in = beam(1.5);
  // `value()` on the next line needs a successful design, so inputs that `design` rejects cannot
  // be used here.
  const auto g = TorsionShearBeamCantilever::design(in, Language::en);
  // Derived once from the design and its inputs, so the loop times only the three figures.
  const TorsionPlotData p = TorsionShearBeamCantilever::plot_data(g.value(), in);
  for (auto _ : state) {
    benchmark::DoNotOptimize(torsion_plots::shear_diagram(p));
    benchmark::DoNotOptimize(torsion_plots::torsion_diagram(p));
    benchmark::DoNotOptimize(torsion_plots::reinforcement_areas(p));
  }
}
BENCHMARK(BM_TorsionPlotFigures);
