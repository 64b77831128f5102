#pragma once

#include "formulas/shear_check.h"
#include "support/fuzz_draw.h"

namespace corvalen::fuzzing {

// The seven stirrup-layout inputs, each > 0.
inline void draw_stirrup_layout(Draw& d, formulas::StirrupLayout& l) {
  d.positive({&l.b, &l.d, &l.fc, &l.fy, &l.n, &l.ds, &l.S});
}

}  // namespace corvalen::fuzzing
