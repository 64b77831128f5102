/*
 * Joins the T-section moment calculator to the fuzzer, sharing the section's example and drawing
 * with the other T-section entry.
 */
#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape.h"
#include "calculators/Beam/02-Mn-Simple/TShape/tshape_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace MomentTShape;

// Four bars of 20 have an area of about 1256.6, so the typed As of 1256 describes the same steel
// in either rebar mode.
Inputs example() {
  Inputs in;
  tshape_section_example(in);
  in.n = 4, in.db = 20, in.As = 1256;
  return in;
}

// The bars by count and diameter, or As typed: each > 0.
void fields(Draw& d, Inputs& in) {
  draw_tshape_section(d, in);
  // Must come before the two conditions that read it.
  d.option(in.rebar_mode, 2);
  if (in.rebar_mode == RebarMode::count_and_diameter || d.mode() == Mode::raw) d.positive({&in.n, &in.db});
  if (in.rebar_mode == RebarMode::direct_as || d.mode() == Mode::raw) d.positive(in.As);
  d.option(in.member_type, 2);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Moment-TShape", example(), fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
