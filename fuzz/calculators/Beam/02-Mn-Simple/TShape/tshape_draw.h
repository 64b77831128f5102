#pragma once

#include "Beam/02-Mn-Simple/TShape/tshape_section.h"
#include "support/fuzz_draw.h"

namespace corvalen::fuzzing {

// The width inputs of the chosen method, then hf, d, fy, fc and Es: each > 0.
inline void draw_tshape_section(Draw& d, tshape::SectionInputs& in) {
  d.option(in.width_mode, 2);
  if (in.automatic() || d.mode() == Mode::raw) {
    d.positive({&in.bw, &in.Sw, &in.Ln});
    d.option(in.beam_type, 2);
  }
  if (!in.automatic() || d.mode() == Mode::raw) d.positive({&in.be, &in.bw_manual});
  d.positive({&in.hf, &in.d, &in.fy, &in.fc, &in.Es});
}

inline void tshape_section_example(tshape::SectionInputs& in) {
  in.bw = 250, in.Sw = 2000, in.Ln = 5000, in.be = 400, in.bw_manual = 200;
  in.hf = 100, in.d = 400, in.fy = 400, in.fc = 25, in.Es = 200000;
}

}  // namespace corvalen::fuzzing
