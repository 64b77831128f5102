#pragma once

#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple.h"

namespace moment_simple_testing {

// The worked example: b 300, d 500, four Ø20 bars, fc 25, fy 400, a spiral member with As_min applied.
inline corvalen::MomentSimple::Inputs main_example() {
  corvalen::MomentSimple::Inputs in;
  in.b = 300;
  in.d = 500;
  in.d_bar = 20;
  in.n_bar = 4;
  in.fc = 25;
  in.fy = 400;
  in.Es = 200000;
  in.member_type = corvalen::MomentSimple::MemberType::spiral;
  in.as_min_check = corvalen::MomentSimple::AsMinCheck::apply;
  return in;
}

}  // namespace moment_simple_testing
