/*
 * Joins the simple moment calculator to the fuzzer, with a check that its shown steel values are
 * not negative.
 */
#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace MomentSimple;

// Four bars of diameter 20 give 4 · π · 20² / 4 ≈ 1257 of steel. Both options keep their defaults.
Inputs example() {
  Inputs in;
  in.b = 300, in.d = 450, in.d_bar = 20, in.n_bar = 4, in.fc = 25, in.fy = 400, in.Es = 200000;
  return in;
}

// The gate: all seven > 0.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.b, &in.d, &in.d_bar, &in.n_bar, &in.fc, &in.fy, &in.Es});
  d.option(in.member_type, 2);
  d.option(in.as_min_check, 2);
}

Quantities steel(const ResultSteps& steps) { return shown_values(steps, {{"As", As}, {"As_min", As_min}, {"rho", rho}}); }

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Moment-Simple", example(), fields, &calculate).never_negative(steel));

}  // namespace
}  // namespace corvalen::fuzzing
