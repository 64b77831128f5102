/*
 * Joins the required-steel calculator to the fuzzer and names the shown steel values that must not
 * be negative.
 */
#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace BeamAsReq;

// The load method, wD, wL and member type keep their defaults.
Inputs example() {
  Inputs in;
  in.b = 250, in.d = 450, in.fc = 25, in.fy = 400, in.Es = 200000, in.Phi = 0.9, in.db = 16, in.L = 5, in.wu = 40;
  return in;
}

// Eight inputs > 0; wu > 0 with the direct load, wD and wL >= 0 from dead and live loads.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.b, &in.d, &in.fc, &in.fy, &in.Es, &in.Phi, &in.db, &in.L});
  // Drawn before the loads, because the next two lines read it to decide which to draw. Raw mode
  // draws both sets, whatever the method.
  d.option(in.load_method, 2);
  if (in.load_method == LoadMethod::direct || d.mode() == Mode::raw) d.positive(in.wu);
  if (in.load_method == LoadMethod::from_dead_and_live || d.mode() == Mode::raw) d.non_negative({&in.wD, &in.wL});
  d.option(in.member_type, 2);
}

// Takes the values from the result rows, so the check covers what the user sees.
Quantities steel(const ResultSteps& steps) {
  return shown_values(steps, {{"As_req", As_req}, {"rho", rho}, {"n_decimal", n_decimal}, {"n_rounded", n_rounded}});
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Beam-As_req", example(), fields, &calculate).never_negative(steel));

}  // namespace
}  // namespace corvalen::fuzzing
