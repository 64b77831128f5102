#pragma once

#include "Beam/04-Torsion/torsion_shear_design.h"
#include "support/fuzz_draw.h"

namespace corvalen::fuzzing {

// The inputs both torsion-and-shear windows share.
inline torsion_shear::Inputs torsion_shear_example() {
  torsion_shear::Inputs in;
  in.Ln = 6, in.L = 2, in.hf = 150, in.gamma_c = 25, in.qu_L = 2, in.Wd_Wall = 3;
  in.b = 350, in.h = 600, in.d = 540, in.Cover = 40, in.ds = 10, in.fc = 25, in.fyt = 400, in.fy = 400, in.db = 16;
  return in;
}

// Every field > 0 but the two optional loads (blank is 0); the span type with a frame, the middle
// shear with a simple support.
inline void draw_torsion_shear(Draw& d, torsion_shear::Inputs& in) {
  d.positive({&in.Ln, &in.L, &in.hf, &in.gamma_c});
  d.non_negative({&in.qu_L, &in.Wd_Wall});
  d.positive({&in.b, &in.h, &in.d, &in.Cover, &in.ds, &in.fc, &in.fyt, &in.fy, &in.db});
  d.option(in.shear_type, 2);
  d.option(in.span_type, 2);
  d.option(in.middle_shear, 2);
}

}  // namespace corvalen::fuzzing
