#pragma once

#include <vector>

// The interaction engine of rectangular column sections: strain compatibility with the rectangular
// stress block, compression positive, N, mm, MPa and N·mm inside.
namespace corvalen::interaction {

// One layer of bars at depth d below the compression face.
struct BarLayer {
  double n = 0;   // bars, not made whole
  double db = 0;  // mm
  double d = 0;   // mm
  double As = 0;  // mm², n π db² / 4
};

// A layer with its area from the bar count and diameter.
BarLayer make_layer(double n, double db, double d);

// The layers ordered by depth, shallowest first; layers of equal depth keep their order.
// Non-finite depths are not ordered here: the engine refuses them before ordering.
std::vector<BarLayer> ordered_by_depth(std::vector<BarLayer> layers);

}  // namespace corvalen::interaction
