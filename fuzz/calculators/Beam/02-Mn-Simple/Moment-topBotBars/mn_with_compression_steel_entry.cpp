/*
 * Joins the moment calculator with compression steel to the fuzzer.
 */
#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace MomentTopBotBars;

// The gate: all ten > 0.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.b, &in.d, &in.d_prime, &in.d_bar, &in.n_bar, &in.d_bar_prime, &in.n_bar_prime, &in.fc, &in.fy, &in.Es});
}

// Besides both steel areas, `a` and `C` are held to be non-negative, so a sign error in the
// equilibrium shows even when the areas are right.
Quantities steel(const ResultSteps& steps) {
  return shown_values(steps, {{"As", As}, {"As'", As_prime}, {"a", a}, {"C", C}});
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Moment-topBotBars", {300, 500, 60, 25, 4, 16, 2, 25, 400, 200000}, fields, &calculate)
             .never_negative(steel));

}  // namespace
}  // namespace corvalen::fuzzing
