#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace TorsionShearBeamCantilever;

Inputs example() {
  Inputs in;
  in.Ln = 6, in.L = 2, in.hf = 150, in.gamma_c = 25, in.qu_L = 2, in.Wd_Wall = 3;
  in.b = 350, in.h = 600, in.d = 540, in.Cover = 40, in.ds = 10, in.fc = 25, in.fyt = 400, in.fy = 400, in.db = 16;
  return in;
}

// Every field > 0 but the two optional loads (blank is 0); the span type with a frame, the middle
// shear with a simple support.
void fields(Draw& d, Inputs& in) {
  d.positive({&in.Ln, &in.L, &in.hf, &in.gamma_c});
  d.non_negative({&in.qu_L, &in.Wd_Wall});
  d.positive({&in.b, &in.h, &in.d, &in.Cover, &in.ds, &in.fc, &in.fyt, &in.fy, &in.db});
  d.option(in.shear_type, 2);
  d.option(in.span_type, 2);
  d.option(in.middle_shear, 2);
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("TorsionShearBeam-Cantilever", example(), fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
