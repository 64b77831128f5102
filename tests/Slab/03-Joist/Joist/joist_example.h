#pragma once

#include "Slab/03-Joist/Joist/joist.h"

namespace joist_testing {

// fy 400, h 250, h_bl 200, h_slab 50, b 500, b_w 100, 8 kg blocks, ρc 2400, Wsw 150, LL 200,
// Ln 4000, fc 25, d 220, one row of 2 Φ12, grade S220/S300/S350, b1 250, ds_thermal 6.
inline corvalen::Joist::Inputs worked_example() {
  corvalen::Joist::Inputs in;
  in.fy = 400;
  in.h = 250;
  in.h_bl = 200;
  in.h_slab = 50;
  in.b = 500;
  in.b_w = 100;
  in.weight_bl = 8;
  in.rho_c = 2400;
  in.wsw = 150;
  in.ll = 200;
  in.ln = 4000;
  in.fc = 25;
  in.d = 220;
  in.bottom_bars = {{2, 12}};
  in.b1 = 250;
  in.ds_thermal = 6;
  return in;
}

}  // namespace joist_testing
