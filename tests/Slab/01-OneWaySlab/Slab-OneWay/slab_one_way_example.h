#pragma once

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"

namespace slab_one_way_testing {

// One simply supported span: h 150, fy 400, Ln 3000, fc 25, ρc 2400, Wsus_D 150, WL 200, d 120,
// db 10, ds 8, Cc 20, Es 200000.
inline corvalen::SlabOneWay::Inputs one_span() {
  corvalen::SlabOneWay::Inputs in;
  in.h = 150;
  in.fy = 400;
  in.ln = 3000;
  in.fc = 25;
  in.rho_c = 2400;
  in.wsus_d = 150;
  in.wl = 200;
  in.d = 120;
  in.db = 10;
  in.ds = 8;
  in.cc = 20;
  in.es = 200000;
  return in;
}

// The same slab over two spans of 4000 with WL 500 and db 12.
inline corvalen::SlabOneWay::Inputs two_spans() {
  corvalen::SlabOneWay::Inputs in = one_span();
  in.span = corvalen::SlabOneWay::SpanType::two_spans;
  in.ln = 4000;
  in.wl = 500;
  in.db = 12;
  return in;
}

// A slab too thin for its moment: h 100, d 60, Ln 6000, WL 500, db 12.
inline corvalen::SlabOneWay::Inputs thin_slab() {
  corvalen::SlabOneWay::Inputs in = one_span();
  in.h = 100;
  in.d = 60;
  in.ln = 6000;
  in.wl = 500;
  in.db = 12;
  return in;
}

}  // namespace slab_one_way_testing
