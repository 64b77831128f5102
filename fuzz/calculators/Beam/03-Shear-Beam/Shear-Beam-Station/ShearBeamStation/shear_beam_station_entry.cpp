#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"
#include "calculators/Beam/03-Shear-Beam/stirrup_layout_draw.h"
#include "calculators/calculator_entry.h"

namespace corvalen::fuzzing {
namespace {

using namespace ShearBeamStation;

Inputs example() {
  Inputs in;
  in.layout = {300, 450, 25, 400, 2, 10, 150};
  in.Vu = 200, in.wu = 60, in.L = 6;
  return in;
}

// The layout, then Vu typed or wu and L, with the column width and the free length where included:
// each > 0.
void fields(Draw& d, Inputs& in) {
  draw_stirrup_layout(d, in.layout);
  d.option(in.method, 2);
  if (in.method == VuMethod::direct_input || d.mode() == Mode::raw) d.positive(in.Vu);
  if (in.method == VuMethod::from_uniform_load || d.mode() == Mode::raw) {
    d.positive({&in.wu, &in.L});
    d.optional_positive(in.B_c);
    d.optional_positive(in.L_free);
  }
}

[[maybe_unused]] const bool joined =
    join(calculator<Inputs>("ShearBeamStation", example(), fields, &calculate));

}  // namespace
}  // namespace corvalen::fuzzing
