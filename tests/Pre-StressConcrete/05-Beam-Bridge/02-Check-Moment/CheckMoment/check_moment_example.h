#pragma once

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment.h"

namespace corvalen::check_moment_testing {

// The window's default inputs: b 1000, H 800, 8 strands of 98.7 mm² at dp 700, 4 bars of 25 mm at
// ds 750, 2 bars of 20 mm at d's 60, f'c 35, fy 400, fpe 1100, fpu 1860, fpy 1670; ACI 318, bonded,
// rectangular.
inline CheckMoment::Inputs default_inputs() {
  CheckMoment::Inputs in;
  in.Ln = 10000;
  in.b = 1000;
  in.bw = 400;
  in.Hf = 150;
  in.H = 800;
  in.n_Strand = 8;
  in.Asp_i = 98.7;
  in.dp = 700;
  in.nb = 4;
  in.db = 25;
  in.ds = 750;
  in.nb_prime = 2;
  in.db_prime = 20;
  in.ds_prime = 60;
  in.fc = 35;
  in.fy = 400;
  in.fpe = 1100;
  in.fpu = 1860;
  in.fpy = 1670;
  return in;
}

}  // namespace corvalen::check_moment_testing
