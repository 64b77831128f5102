#pragma once

#include <utility>
#include <vector>

#include "Beam/04-Torsion/torsion_shear_design.h"

// The worked example of the two shear-and-torsion calculators: a 300 x 500 beam
// (d = 450) over a 6 m clear span with a 150 mm slab; only the slab length L
// differs (1.5 m cantilever, 3 m side slab).
namespace torsion_shear_testing {

inline corvalen::torsion_shear::Inputs worked_example(double L) {
  corvalen::torsion_shear::Inputs in;
  in.Ln = 6, in.L = L, in.hf = 150, in.gamma_c = 25, in.qu_L = 3, in.Wd_Wall = 5;
  in.b = 300, in.h = 500, in.d = 450, in.Cover = 40, in.ds = 10, in.fc = 25, in.fyt = 400, in.fy = 400, in.db = 16;
  return in;
}

// The same example as typed into the window's fields.
inline std::vector<std::pair<const char*, const char*>> worked_example_fields(const char* L) {
  return {{"Ln", "6"},      {"L", L},     {"hf", "150"},  {"gamma_c", "25"}, {"qu_L", "3"},
          {"Wd_Wall", "5"}, {"b", "300"}, {"h", "500"},   {"d", "450"},      {"Cover", "40"},
          {"ds", "10"},     {"fc", "25"}, {"fyt", "400"}, {"fy", "400"},     {"db", "16"}};
}

}  // namespace torsion_shear_testing
