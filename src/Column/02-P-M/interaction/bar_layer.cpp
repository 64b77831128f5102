/*
 * Builds bar layers with their steel area filled in and sorts them by depth, taking the list by
 * value so the caller's own order is untouched.
 */
#include "Column/02-P-M/interaction/bar_layer.h"

#include <algorithm>

#include "formulas/beam_flexure.h"

namespace corvalen::interaction {

BarLayer make_layer(double n, double db, double d) { return {n, db, d, formulas::bar_area(n, db)}; }

std::vector<BarLayer> ordered_by_depth(std::vector<BarLayer> layers) {
  std::stable_sort(layers.begin(), layers.end(), [](const BarLayer& a, const BarLayer& b) { return a.d < b.d; });
  return layers;
}

}  // namespace corvalen::interaction
