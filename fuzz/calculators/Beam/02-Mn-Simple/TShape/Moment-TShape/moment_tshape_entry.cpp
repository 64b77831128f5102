#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace MomentTShape;

// The width inputs of the chosen method, then hf, d, fy, fc and Es: each > 0.
void section(Draw& d, tshape::SectionInputs& in) {
  d.option(in.width_mode, 2);
  if (in.automatic() || d.mode() == Mode::raw) {
    d.positive({&in.bw, &in.Sw, &in.Ln});
    d.option(in.beam_type, 2);
  }
  if (!in.automatic() || d.mode() == Mode::raw) d.positive({&in.be, &in.bw_manual});
  d.positive({&in.hf, &in.d, &in.fy, &in.fc, &in.Es});
}

void example_section(tshape::SectionInputs& in) {
  in.bw = 250, in.Sw = 2000, in.Ln = 5000, in.be = 400, in.bw_manual = 200;
  in.hf = 100, in.d = 400, in.fy = 400, in.fc = 25, in.Es = 200000;
}

Inputs example() {
  Inputs in;
  example_section(in);
  in.n = 4, in.db = 20, in.As = 1256;
  return in;
}

// The bars by count and diameter, or As typed: each > 0.
void fields(Draw& d, Inputs& in) {
  section(d, in);
  d.option(in.rebar_mode, 2);
  if (in.rebar_mode == RebarMode::count_and_diameter || d.mode() == Mode::raw) d.positive({&in.n, &in.db});
  if (in.rebar_mode == RebarMode::direct_as || d.mode() == Mode::raw) d.positive(in.As);
  d.option(in.member_type, 2);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("Moment-TShape", example(), fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
