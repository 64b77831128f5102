#pragma once

#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing.h"

namespace wall_footing_testing {

// The worked examples share fc 25, fy 400, γ_soil 18, γ_c 25, S_f 1.0, db_cover 75 and the first
// item of every list (ψt 1.3, ψe 1.5, ψs 1.0, ψg 1.0, Ktr 0).
inline corvalen::WallFoothing::Inputs example(double a, double D_L, double L_L, double qa, double te, double d,
                                              double db) {
  corvalen::WallFoothing::Inputs in;
  in.a = a;
  in.D_L = D_L;
  in.L_L = L_L;
  in.qa = qa;
  in.gamma_soil = 18;
  in.te = te;
  in.S_f = 1.0;
  in.fc = 25;
  in.fy = 400;
  in.d = d;
  in.db = db;
  in.db_cover = 75;
  return in;
}

// Widened once (its bars need Ld 898.56 mm), no strengthening.
inline corvalen::WallFoothing::Inputs first() { return example(200, 150, 100, 200, 0.5, 400, 16); }
// Strengthened at every width, widened from 3.0 to 6.3 m.
inline corvalen::WallFoothing::Inputs second() { return example(300, 200, 150, 150, 0.5, 300, 16); }
inline corvalen::WallFoothing::Inputs third() { return example(300, 200, 150, 150, 0.5, 250, 16); }
inline corvalen::WallFoothing::Inputs fourth() { return example(300, 300, 200, 150, 0.6, 350, 12); }

}  // namespace wall_footing_testing
